#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Animator;
class AppearingIcon;
class Image;
class Text;
class TimerRemainningTime;
namespace kit {
class Pressable;
}

// One event's button in the home's column: its icon, the new-event badge, the countdown or the
// finished label, and the player's place. A tap opens the event's intro or its screen; a finished
// event turns into its prize, or leaves.
class TournamentContainerManager : public Node {
 public:
  static constexpr float kWidth = 190;
  static constexpr float kHeight = 236;

  int TournamentId() const { return _tournamentId; }
  // Null once the event is gone.
  TournamentPtr TournamentData() const;

  void SetTournamentData(const Tournament& tournament);
  void UpdateTournamentData();
  Task<> ShowIconWithAnimation();
  void ShowMessageBubble(TOURNAMENT_MESSAGE messageType);
  Task<> OnTournamentRewardTask(float delayMs);
  void AdjustForOnboarding();
  // Removes the pointing hand, if this button carries it.
  void EndOnboarding();
  void OnButtonPressed();

  Event<const Tournament&> OpenIntro;
  Event<> FinishedWithNoPrize;
  Event<> TeamEventOnboardingDone;
  // The onboarding's tap opened the event's screen directly.
  Event<> OnboardingTapped;

 protected:
  void Build() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuildClips();
  void TryUpdateTournamentData(const Tournament& tournament);
  void HandleIconAppearance(const Tournament& tournament);
  void CheckManiaReward(const Tournament& tournament);
  void AdjustRank(const Tournament& tournament);
  void AdjustByState(const Tournament& tournament);
  void AdjustTimer(const Tournament& tournament);
  void OnTournamentFinished(const Tournament& tournament);
  void OnEventWinLoaded();
  void OnTeamEventWinLoaded();
  void ClaimAndRefresh();
  Task<> AnimateContainerScale();
  Task<> HandleNewTournamentClicked();
  void ShowTournament(const Tournament& tournament);
  void CheckForInfoScreen(std::optional<int> value, const std::string& sceneName,
                          Callback<> loaded);
  void OnEventsInfoPopupLoaded();
  bool AskPopup(const std::string& sceneName, Callback<> loaded);
  void CheckAndShowTournamentCardCollection(const Tournament& tournament);

  int _tournamentId = 0;
  bool _isNew = false;
  bool _isFinished = false;
  bool _isOnboarding = false;
  std::string _tournamentsFlyingReward;
  Ref<Node> _onboardingHandAnim;
  Ref<AppearingIcon> _appearingIcon;
  Ref<kit::Pressable> tournamentBtn;
  Ref<Image> tournamentIcon;
  Ref<Node> newBadge, rankPanel, finishedText, _handAnimPosTr, _rewardOriginPosition;
  Ref<Text> rankText;
  Ref<TimerRemainningTime> tournamentTimer;
  Ref<Animator> _containerAnimation;
};

}  // namespace mm
