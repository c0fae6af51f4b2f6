#pragma once

#include <memory>

#include "core/settings/social_user.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class BadgeWithFlag;
class CountDownTimer;
class FriendsZoneSoundManager;
class Image;
class Row;
class Text;
struct RunningBattle;
namespace kit {
class PushButton;
}

// The full-screen face-off of a friend challenge: the round about to start, or its results.
class BattleStatusPrefab : public Node {
 public:
  static constexpr int kRoundStartSeconds = 2;
  static constexpr int kEndingWaitMs = 5000;
  static constexpr int kCloseClipMs = 300;
  static constexpr int kWinStepMs = 2000;
  static constexpr size_t kLongestName = 12;

  void SetScreenData(std::shared_ptr<RunningBattle> battle, const SocialUser& opponent);
  Task<> AnimateOutRoundStartTransition();
  Task<> StartResultsSequence(std::shared_ptr<RunningBattle> battle);
  Task<> PlayAnimateOutAnimation(int millisecondsBeforeClose);
  void OnClick();
  void HideAndDestroy();
  // The ending that the animator last played.
  const std::string& Ending() const { return _ending; }

  Event<> StartRoundAnimationFinished;
  Event<> ResultsAnimationFinished;

 private:
  void Build() override;
  void BuildPlayerSide();
  void BuildOpponentSide();
  void BuildWinner();
  void OnDestroy() override;
  void DefineClips();
  void SetTrigger(const std::string& trigger);
  void ShowMark(Image& mark, Image& glow, int result);
  Task<> EndBattle(bool won);
  Task<> CloseAfterClick();
  FriendsZoneSoundManager& Sounds() const;

  Ref<Text> _roundText, _prizeText, _playerName, _opponentName, _winnerRoundText, _winnerPrizeText;
  Ref<Image> _gameTitle, _gameTitleMask, _playerMark, _playerGlow, _opponentMark, _opponentGlow,
      _opponentWaiting;
  Ref<BadgeWithFlag> _playerBadge, _opponentBadge;
  Ref<Node> _center, _faceOff, _playerSide, _opponentSide, _onlineDot, _winnerBanner, _winnerObject;
  Ref<Row> _winnerPrizeRow;
  Ref<kit::PushButton> _closeButton;
  Ref<Animator> _animator;
  Ref<CountDownTimer> _countDownTimer;
  // How far the layout's heights stretch to fill a taller screen, or shrink for a wider one.
  float _spread = 1;
  std::shared_ptr<RunningBattle> _runningBattle;
  std::string _ending;
  Task<> _sequence, _closing;
};

}  // namespace mm
