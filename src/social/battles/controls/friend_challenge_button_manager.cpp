/*
 * Runs one friend's challenge button from its looks to the start of a round. SetButtonData binds
 * the friend, finds the running battle and derives the state, which both Redraw and the click then
 * follow. A new challenge passes through the game choice, while the player's turn goes straight to
 * StartChallengeRound; both meet in StartChallengeRoundTask, which shows the face-off and asks for
 * the level. Button, home lock, game mode and front canvas are taken along the way, so each path
 * that ends early has to give back what it took.
 */
#include "social/battles/controls/friend_challenge_button_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "home/audio/music_manager.h"
#include "home/effects/floating_text.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "social/battles/battle_manager.h"
#include "social/battles/controls/battle_status_prefab.h"
#include "social/battles/controls/choose_game_for_battle.h"
#include "social/friends/friends_manager.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr Vec2 kButtonSize{230, 150};
constexpr int kFloatingFontSize = 70;
constexpr float kFloatingSeconds = 1.8f;
constexpr int kGameRequestDelayMs = 1000;
constexpr float kMusicInterpolation = 0.5f;
constexpr float kQuickerSwitchDelay = 1;
constexpr float kRoundTextSize = 48;

// The round text on the player's turn, and on the friend's, where the button is greyed.
TextStyle PlayerTurnText() { return kit::TitleText(kRoundTextSize); }
TextStyle FriendTurnText() { return kit::TitleText(kRoundTextSize).Outlined(kit::Grey.lip); }

}  // namespace

// The sign of the round number decides first. Round 3 is the player's turn if a battle is listed
// and the friend's if not; round 0 is a new challenge, paid or free; -1 is the player's turn even
// without a battle, which is why the click checks for one.
ChallengeButtonState FriendChallengeButtonManager::GetChallengeState(
    int roundNumber, bool isPaid, const RunningBattle* friendBattle) {
  if (roundNumber > 0) {
    return friendBattle ? ChallengeButtonState::MyTurn : ChallengeButtonState::FriendTurn;
  }
  if (roundNumber == 0) {
    return isPaid ? ChallengeButtonState::PaidChallenge : ChallengeButtonState::FreeChallenge;
  }
  return ChallengeButtonState::MyTurn;
}

void FriendChallengeButtonManager::Build() {
  _button =
      kit::Button(*this, "", kit::Green,
                  {.name = "ChallengeButton", .width = kButtonSize.x, .height = kButtonSize.y});
  _button->SetClickSound({});
  _button->OnClick([this] { OnChallengeButtonClicked(); });
  Node& face = _button->Face();
  _versusIcon = kit::Picture(face, "social/versus", {.at = {0, 6}, .width = 120});
  _roundText = kit::Label(face, "", PlayerTurnText(), {.width = kButtonSize.x - 30});
  Text& cost = kit::TagPill(face, "", {.at = {16, -kButtonSize.y / 2 - 10}, .width = 170});
  _costText = cost;
  // The label's parent is the pill itself. Keeping it lets Redraw show or hide the cost and the
  // cash icon together.
  _paidContainer = *cost.Parent();
  kit::Picture(*_paidContainer, "icons/cash", {.anchor = Anchor::Left, .at = {8, 0}, .width = 50});
  _floatingTextAnchor = kit::Group(*this, {.at = {-160, 140}});
}

std::shared_ptr<RunningBattle> FriendChallengeButtonManager::FriendBattle() const {
  const auto& battles = Get<DataManager>().battleManager;
  // A user id of 0 means that no friend is bound yet.
  if (!battles || _friendSocialUser.userId == 0) return nullptr;
  const auto found = std::ranges::find_if(battles->battlesList(), [this](const auto& battle) {
    return battle->opponentId == _friendSocialUser.userId;
  });
  return found == battles->battlesList().end() ? nullptr : *found;
}

void FriendChallengeButtonManager::SetButtonData(const std::optional<SocialUser>& friendUser) {
  if (friendUser) {
    _friendSocialUser = *friendUser;
  } else if (const auto& friends = Get<DataManager>().friendsManager) {
    // Looks the friend up by the id already held, to pick up a new round number. A friend no
    // longer in the list keeps the last known data.
    _friendSocialUser =
        friends->GetFriendByUserId(_friendSocialUser.userId).value_or(_friendSocialUser);
  }
  // Has to come after the friend is set, since FriendBattle searches by that friend's id, and
  // before the state, which depends on the result.
  _currentBattle = FriendBattle();
  // With a daily amount of 1 a new challenge is still free; at 0 it costs cash.
  const bool isPaid = Get<DataManager>().battleManager->dailyAmount() <= 0;
  _currentState = GetChallengeState(_friendSocialUser.roundNumber, isPaid, _currentBattle.get());
  Redraw();
}

void FriendChallengeButtonManager::Redraw() {
  using enum ChallengeButtonState;
  const bool isTurn = _currentState == MyTurn || _currentState == FriendTurn;
  _button->SetHue(_currentState == FriendTurn ? kit::Grey : kit::Green);
  _versusIcon->SetActive(!isTurn);
  _roundText->SetActive(isTurn);
  _paidContainer->SetActive(_currentState == PaidChallenge);
  if (_currentState == PaidChallenge) {
    _costText->SetText(std::to_string(Get<DataManager>().battleManager->battleCost()));
  }
  if (isTurn) {
    _roundText->SetStyle(_currentState == MyTurn ? PlayerTurnText() : FriendTurnText());
    _roundText->SetText("Round " + std::to_string(_friendSocialUser.roundNumber));
  }
}

bool FriendChallengeButtonManager::IsNotInteractable() const { return !_button->IsInteractable(); }

void FriendChallengeButtonManager::ToggleInteraction(bool interactable) {
  _button->SetInteractable(interactable);
}

// Acts on the state that the last SetButtonData worked out, not on a fresh one, so the button does
// what it shows.
void FriendChallengeButtonManager::OnChallengeButtonClicked() {
  // A level that the deck has just started goes first.
  if (IsNotInteractable() || Find<MainSceneManager>()->IsPlayingMode()) return;
  switch (_currentState) {
    case ChallengeButtonState::FreeChallenge:
    case ChallengeButtonState::PaidChallenge:
      return StartChallenge(_currentState == ChallengeButtonState::PaidChallenge);
    case ChallengeButtonState::MyTurn:
      // A turn that the server lists no battle for (a negative round number) starts nothing.
      if (!_currentBattle) return;
      // Keeps a second tap from starting the round twice. OnRoundStartFinished turns the button on
      // again, or ReleaseRound if no battle came back.
      ToggleInteraction(false);
      return StartChallengeRound(_currentBattle->game.game_id);
    case ChallengeButtonState::FriendTurn:
      Find<FriendsZoneScreenManager>()->SoundManager().PlayActionDisabled();
      // Removes the text of an earlier tap, so that repeated taps don't pile up copies.
      DestroyFloatingText();
      _floatingText = Find<MainSceneManager>()->SetFloatingTextByTransform(
          "Waiting for\nthem to play.", *_floatingTextAnchor, kFloatingFontSize, kFloatingSeconds,
          false);
      return;
  }
}

void FriendChallengeButtonManager::StartChallenge(bool isPaid) {
  // The button goes off before the cash check. Without enough cash, the callback handed to the
  // shop popup turns it on again; otherwise that is left to the game choice or the round.
  ToggleInteraction(false);
  DataManager& hub = Get<DataManager>();
  if (isPaid && !Get<WexaMain>().CanPurchaseWithCash(hub.battleManager->battleCost())) {
    Find<MainSceneManager>()->popupsManager->ShowInnerPopup(
        "ShopPopupScene", {this, [this] { ToggleInteraction(true); }});
    return;
  }
  // The subscriber may run the callback later, when this button could be gone, so the callback
  // holds a Ref and tests it instead of using a bare this.
  const Ref<FriendChallengeButtonManager> self = this;
  GameSelectionClicked.Raise([self] {
    if (self) self->OpenGameSelection();
  });
}

void FriendChallengeButtonManager::OpenGameSelection() {
  // OnClosedGameSelection releases this lock if the choice closes without a round. If a game is
  // chosen, the lock stays on into the round.
  Find<HomeManager>()->ManualLock("StartNewChallenge", true);
  MainSceneManager& main = *Find<MainSceneManager>();
  main.ToggleFrontCanvas(true);
  _chooseGameInstance = main.FrontCanvasTransform().Add<ChooseGameForBattle>();
  _chooseGameInstance->SetScreenData(
      Get<DataManager>().battleManager->GetAvailableGamesList(_friendSocialUser.discoballs));
  _chooseGameInstance->ChosenGame.Subscribe(*this,
                                            &FriendChallengeButtonManager::StartChallengeRound);
  _chooseGameInstance->ClosedGameSelection.Subscribe(
      *this, &FriendChallengeButtonManager::OnClosedGameSelection);
}

// Entered from the click with a running battle's game, or from the overlay with the chosen one. On
// the early return the overlay is still held in _chooseGameInstance, so its closing event releases
// the lock and the button.
void FriendChallengeButtonManager::StartChallengeRound(int gameId) {
  // A choice that stayed open while another level opened starts nothing, and closes after this.
  if (Find<MainSceneManager>()->IsPlayingMode()) return;
  GameOpened.Raise();
  Find<MainSceneManager>()->ToggleGameMode(true);
  Find<FriendsZoneScreenManager>()->SoundManager().PlayGenericTap();
  _round = StartChallengeRoundTask(gameId);
}

Task<> FriendChallengeButtonManager::StartChallengeRoundTask(int gameId) {
  Find<HomeManager>()->ManualLock("StartChallengeRound", true);
  OnGameChosen.Raise();
  Get<WexaMain>().UpdateCashBalances();
  // Empty when the player continues a running battle. Otherwise, dropping the overlay here makes
  // OnClosedGameSelection return at once, so its closing neither unlocks the home screen nor
  // reports a choice without a round.
  if (_chooseGameInstance) {
    _chooseGameInstance->ChosenGame.Unsubscribe(*this);
    _chooseGameInstance = nullptr;
  }
  DataManager& hub = Get<DataManager>();
  // The button may be redrawn while the round opens; the round plays the battle started here.
  const std::shared_ptr<RunningBattle> battle =
      hub.battleManager->StartGameBattle(_friendSocialUser.userId, gameId);
  const SocialUser opponent = _friendSocialUser;
  _currentBattle = battle;
  // Without a battle there is nothing to play, so the round ends before any subscription or
  // face-off is made.
  if (!battle) {
    ReleaseRound();
    co_return;
  }
  PlatformGames& games = Get<PlatformGames>();
  // Subscribed before the level is requested below, so the loaded event can't be missed.
  games.GameSceneLoaded.Subscribe(*this, &FriendChallengeButtonManager::OnGameSceneLoaded);
  if (const auto music = Find<MusicManager>()) {
    music->SwitchMusicTheme(true, kMusicInterpolation, false, kQuickerSwitchDelay);
  }
  MainSceneManager& main = *Find<MainSceneManager>();
  _battleStatusInstance = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
  _battleStatusInstance->SetScreenData(battle, opponent);
  _battleStatusInstance->StartRoundAnimationFinished.Subscribe(
      *this, &FriendChallengeButtonManager::OnRoundStartFinished);
  // Gives the face-off a second on screen before the level is requested. The battle and opponent
  // used afterwards are local copies, untouched by a SetButtonData during the wait.
  co_await WaitMs(kGameRequestDelayMs);
  games.PlayFriendChallengeGame(battle->game, hub.UserData(), opponent, battle);
}

void FriendChallengeButtonManager::ReleaseRound() {
  MainSceneManager& main = *Find<MainSceneManager>();
  main.ToggleGameMode(false);
  main.ToggleFrontCanvas(false);
  Find<HomeManager>()->ManualLock("OnChallengeNotStarted", false);
  ToggleInteraction(true);
}

void FriendChallengeButtonManager::OnGameSceneLoaded() {
  // Serves one load only; otherwise a level opened later by other means would call this button
  // again.
  Get<PlatformGames>().GameSceneLoaded.Unsubscribe(*this);
  if (_battleStatusInstance) StartRoutine(_battleStatusInstance->AnimateOutRoundStartTransition());
}

void FriendChallengeButtonManager::OnRoundStartFinished() {
  // The member is emptied before the call, so nothing that runs during the teardown can reach the
  // face-off through it.
  if (_battleStatusInstance) std::exchange(_battleStatusInstance, {})->HideAndDestroy();
  ToggleInteraction(true);
}

void FriendChallengeButtonManager::OnClosedGameSelection() {
  // Empty here means that a game was chosen and the round now owns the lock and the button.
  if (!_chooseGameInstance) return;
  Find<HomeManager>()->ManualLock("OnClosedGameSelection", false);
  ToggleInteraction(true);
  // Cleared before the event, so a listener that comes back to this button finds no open choice.
  _chooseGameInstance = nullptr;
  GameSelectionClosed.Raise();
}

void FriendChallengeButtonManager::DestroyFloatingText() {
  if (_floatingText) std::exchange(_floatingText, {})->Dismiss();
}

}  // namespace mm
