#pragma once

#include <functional>
#include <memory>

#include "core/settings/social_user.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class BattleStatusPrefab;
class ChooseGameForBattle;
class FloatingText;
class Text;
struct RunningBattle;
namespace kit {
class PushButton;
}

enum class ChallengeButtonState {
  FreeChallenge = 0,
  PaidChallenge = 1,
  MyTurn = 2,
  FriendTurn = 3
};

// The challenge button of one friend: it shows where the battle with them stands, opens the
// choice of games for a new one, and takes the player into a round.
class FriendChallengeButtonManager : public Node {
 public:
  static ChallengeButtonState GetChallengeState(int roundNumber, bool isPaid,
                                                const RunningBattle* friendBattle);

  // Without a friend the one bound before is looked up again.
  void SetButtonData(const std::optional<SocialUser>& friendUser = std::nullopt);
  std::shared_ptr<RunningBattle> FriendBattle() const;
  bool IsNotInteractable() const;
  void OnChallengeButtonClicked();
  void ToggleInteraction(bool interactable);
  void DestroyFloatingText();
  ChallengeButtonState CurrentState() const { return _currentState; }

  // A round is being started.
  Event<> GameOpened;
  Event<> OnGameChosen;
  // The game choice closed without a round.
  Event<> GameSelectionClosed;
  // The subscriber decides whether and when to open the game choice.
  Event<std::function<void()>> GameSelectionClicked;

 private:
  void Build() override;
  void Redraw();
  void StartChallenge(bool isPaid);
  void OpenGameSelection();
  void StartChallengeRound(int gameId);
  Task<> StartChallengeRoundTask(int gameId);
  void OnGameSceneLoaded();
  void OnRoundStartFinished();
  void OnClosedGameSelection();
  // A round that could not start gives back everything that was taken for it.
  void ReleaseRound();

  Ref<kit::PushButton> _button;
  Ref<Node> _versusIcon, _paidContainer, _floatingTextAnchor;
  Ref<Text> _roundText, _costText;
  SocialUser _friendSocialUser;
  std::shared_ptr<RunningBattle> _currentBattle;
  ChallengeButtonState _currentState = ChallengeButtonState::FreeChallenge;
  Ref<FloatingText> _floatingText;
  Ref<ChooseGameForBattle> _chooseGameInstance;
  Ref<BattleStatusPrefab> _battleStatusInstance;
  Task<> _round;
};

}  // namespace mm
