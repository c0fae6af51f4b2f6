#pragma once

#include <string>

#include "engine/scene/node.h"
#include "hosting/records/fail_mode.h"

namespace mm {

class Animator;
class GamesPortManager;
class PlayOnSecondScreen;
struct Game;

// What follows the end of a level. A win opens the success scene. A loss drops the fail banner
// with its offer to play on and, when that is declined, shows a second screen with a last offer.
class PlatformLevelEnd : public Node {
 public:
  explicit PlatformLevelEnd(GamesPortManager& port) : _port(port) {}

  void ShowLevelEndOverlay(bool isSuccess, FailMode failMode);

  // Whether the player can pay for a play-on; when not, the shop opens.
  bool CheckForContinuePlay();
  // Takes the price and resumes the level.
  void ContinuePlay();
  // The banner's offer was declined.
  void ContinueToLevelFail();
  // The second screen: with an ad when one can be offered, else with the cash play-on.
  void SetGameModeFailScreen();
  Task<> ContinueAfterAd(int moves);

  // The cash balance, which comes down from the top while an offer stands.
  void SetPanelUpTrigger();
  void SetPanelDownTrigger();
  void HideMainObject();
  void ShowMainObject();

  // Asks whether to leave a running level.
  void LeaveGame();
  // Gives the level up.
  void ExitHome();

 private:
  void Build() override;
  void BuildContent();
  void EnsureContent();
  void ClearSecondScreen();
  void OnLevelWin();
  void OnLevelFail();
  static std::string GetFailTypeMsgByGame(const Game& game, FailMode failMode);
  int OfferedAdMoves() const;
  void SecondButtonPressed();
  void ResetLevelEndSequence();
  void OpenShop();
  void ShowBanner(bool shown);

  GamesPortManager& _port;
  Ref<Node> levelEndContainer, secondFailScreen;
  Ref<Animator> _animator;
  Ref<PlayOnSecondScreen> _playOnSecondScreenAnimation;
  FailMode _failMode = FailMode::OutOfMoves;
  bool _playOnSecondScreen = false;
};

}  // namespace mm
