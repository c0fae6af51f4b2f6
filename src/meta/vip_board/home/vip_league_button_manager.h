#pragma once

#include <memory>

#include "kit/buttons.h"

namespace mm {

class Animator;
class Text;
class TimerRemainningTime;
struct Tournament;

// The home's button to the VIP league: the dice, the week's place and time left, and the way to
// the board.
class VIPLeagueButtonManager : public kit::Pressable {
 public:
  static constexpr float RADIUS = 7;
  static constexpr int MAX_REWARDS_INSTANCES = 7;
  static constexpr int kMaxShownDice = 99;

  void SetData(bool isOnboarding);
  Task<> OnButtonPressed();
  void AnimateDiceRewardCollect(int amount);
  void SetHandAnimObject(Node& hand) { handAnim = hand; }
  // Where the pointing hand presses this button, clear of its caption.
  Node& HandSpot();
  std::shared_ptr<Tournament> CurrentVipTournament() const;

  Ref<Node> handAnim;

 private:
  void Build() override;
  void OnCreate() override;
  void UpdateState(bool isOnboarding);
  void UpdateRank(const Tournament& week, bool isOnboarding);
  void UpdateCountdown(const Tournament& week, bool isOnboarding);
  void UpdateDiceAmount();
  void OnTimerEnded();
  void OnDiceHit();

  Ref<Animator> _animator;
  Ref<Node> _finishedText, _rankContainer, _timerContainer, _diceBadge, _newWeekRibbon;
  Ref<Node> _diamondAnimationTransform;
  Ref<Text> _rankText, _numOfCubes;
  Ref<TimerRemainningTime> _timer;
  bool _isOnboardingState = false;
};

}  // namespace mm
