/*
 * Shows one challenge from a friend, either as a round to play or as a result to open, and carries
 * out the tap on it. `SetPanelData` binds the battle and the state, which decides between
 * `ShowResults` and `PlayRound`. Both put a `BattleStatusPrefab` on the front canvas and go on
 * when its events arrive; a round also waits for the game scene to load. The tap raises
 * `InteractionToggle` with true, and it is raised with false once the results are up, the round
 * has started or the battle could not be started.
 */
#include "social/panels/challenge_panel_view.h"

#include "core/data/data_manager.h"
#include "home/audio/music_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "social/battles/battle_manager.h"
#include "social/battles/controls/battle_status_prefab.h"
#include "social/friends/friends_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr int kGameRequestDelayMs = 1000;
constexpr float kMusicInterpolation = 0.5f;
constexpr float kQuickerSwitchDelay = 1;
// The name plate's words are 40 of its 420 units: at this width they stay 30 units high.
constexpr float kGameNameWidth = 320;
// The round's plate, the friend's name and the game's plate stand one above the other, all
// inside the card's white face.
constexpr float kStateBannerY = 62;
constexpr float kFriendNameY = -2;
constexpr float kGameNameY = -68;

std::string GameNameSprite(int gameId) {
  return "GamesCards/Friendszone/" + std::to_string(gameId);
}

}  // namespace

void FriendsZoneChallengePanelView::BuildBody(Node& body) {
  _background = AddCard(body);
  AddFriendBadge(body, {-410, -18});
  kit::Label(body, "VS", kit::GoldText(60), {.at = {-290, -18}});
  // Shares its place with the game icon below, so `SetPanelData` shows at most one of the two.
  _myBadge = Placed(body.Add<BadgeWithFlag>(), {.at = {-170, -18}, .scale = 0.7f});
  _myBadge->SetIgnoresInput(true);
  _gameIconImage = kit::Picture(body, "GamesCards/Friendszone/icon_8",
                                {.at = {-170, -18}, .width = 130, .active = false});
  _stateBanner = kit::TitlePlate(body, "New Challenge", kit::Pink,
                                 {.at = {80, kStateBannerY}, .width = 330, .height = 76});
  AddFriendName(body, {-70, kFriendNameY}, 290);
  _gameNameImage =
      kit::Picture(body, GameNameSprite(8), {.at = {80, kGameNameY}, .width = kGameNameWidth});
  _playButton =
      kit::Button(body, "Play", kit::Green,
                  {.name = "PlayChallengeButton", .at = {370, -10}, .width = 230, .height = 120});
  _playButton->SetClickSound({});
  _playButton->OnClick([this] { OnPlayChallengeClicked(); });
  // A group of its own lets `SetPanelData` hide the erase button when there are results.
  _eraseContainer = kit::Group(body, {.width = kWidth, .height = kHeight});
  AddEraseButton(*_eraseContainer);
}

void FriendsZoneChallengePanelView::SetPanelData(const SocialUser& opponent,
                                                 std::shared_ptr<RunningBattle> battle,
                                                 FriendsZoneChallengeState state,
                                                 const Game& game) {
  _roundNumber = battle->currentRound;
  _currentChallengeState = state;
  SetFriendProfileData(opponent);
  const bool isResults = state == FriendsZoneChallengeState::Results;
  _playButton->SetCaption(isResults ? "Results" : "Play");
  // Results come before the round number: rounds 0 and 1 read "New Challenge", and round 2 reads
  // "Round 2".
  _stateBanner->SetText(isResults          ? "We Have a Winner!"
                        : _roundNumber < 2 ? "New Challenge"
                                           : "Round " + std::to_string(_roundNumber));
  _background->SetSprite(isResults ? "kit/panel_lavender" : "kit/panel_white");
  _eraseContainer->SetActive(!isResults);
  // The player's badge appears with results and from round 2 on. In round 1 a player who was
  // challenged sees the game's icon instead, and the one who started the battle sees neither.
  const bool showsMe = isResults || _roundNumber > 1;
  _myBadge->SetActive(showsMe);
  _gameIconImage->SetActive(!showsMe && !battle->isInitiator);
  if (showsMe) SetMyProfileData(Get<DataManager>().UserData());
  if (!showsMe && !battle->isInitiator) {
    _gameIconImage->SetSprite("GamesCards/Friendszone/icon_" + std::to_string(game.game_id));
  }
  // Moved only after the last read of `battle`, which is empty from here on.
  _runningBattle = std::move(battle);
  _gameNameImage->SetSprite(GameNameSprite(game.game_id));
}

void FriendsZoneChallengePanelView::SetMyProfileData(const Userdata& player) {
  _myBadge->SetBadgeData(player);
}

void FriendsZoneChallengePanelView::OnPlayChallengeClicked() {
  // A level that the deck has just started goes first.
  if (IsNotInteractable || !_runningBattle || Find<MainSceneManager>()->IsPlayingMode()) return;
  InteractionToggle.Raise(true);
  Sounds().PlayGenericTap();
  _currentChallengeState == FriendsZoneChallengeState::Results ? ShowResults() : PlayRound();
}

void FriendsZoneChallengePanelView::ShowResults() {
  // Holds the home screen until `OnResultsFinished`.
  Find<HomeManager>()->ManualLock("ShowResults", true);
  Sounds().PlayGenericTap();
  MainSceneManager& main = *Find<MainSceneManager>();
  main.ToggleFrontCanvas(true);
  DataManager& hub = Get<DataManager>();
  // A share of its own keeps the battle alive through `CollectPrize` and the calls after it.
  const std::shared_ptr<RunningBattle> battle = _runningBattle;
  hub.battleManager->CollectPrize(battle->battleId);
  const auto opponent = hub.friendsManager->GetFriendByUserId(battle->opponentId);
  _battleStatusInstance = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
  // An opponent who is no longer a friend is shown with default data, so the results still open.
  _battleStatusInstance->SetScreenData(battle, opponent.value_or(SocialData()));
  _battleStatusInstance->ResultsAnimationFinished.Subscribe(
      *this, &FriendsZoneChallengePanelView::OnResultsFinished);
  InteractionToggle.Raise(false);
}

void FriendsZoneChallengePanelView::OnResultsFinished() {
  // The lock from `ShowResults` is lifted directly unless the opponent lost; in that case
  // `UpdateHomeInteractors` is called instead.
  if (_runningBattle && _runningBattle->opponentResult == BATTLE_RESULT::LOSE) {
    Find<HomeManager>()->UpdateHomeInteractors();
  } else {
    Find<HomeManager>()->ManualLock("OnChallengeResultsEnd", false);
  }
  // Empties the member before hiding, so the screen is not closed twice.
  if (_battleStatusInstance) std::exchange(_battleStatusInstance, {})->HideAndDestroy();
  RemoveFromList(true);
}

void FriendsZoneChallengePanelView::PlayRound() { _round = PlayRoundTask(); }

Task<> FriendsZoneChallengePanelView::PlayRoundTask() {
  MainSceneManager& main = *Find<MainSceneManager>();
  main.ToggleGameMode(true);
  Find<HomeManager>()->ManualLock("StartNewChallenge", true);
  // Set before the wait below, so another tap cannot start a second round. `ReleaseRound` clears
  // it again if the start fails.
  IsNotInteractable = true;
  main.ToggleFrontCanvas(true);
  DataManager& hub = Get<DataManager>();
  // Returns null when there is no battle to start; everything taken above then has to be given
  // back.
  const auto battle =
      hub.battleManager->StartGameBattle(SocialData().userId, _runningBattle->game.game_id);
  if (!battle) {
    ReleaseRound();
    co_return;
  }
  // The started battle may be another object than the one shown, so the panel switches to it.
  _runningBattle = battle;
  PlatformGames& games = Get<PlatformGames>();
  // Subscribed before the game is requested, so the load event cannot be missed.
  games.GameSceneLoaded.Subscribe(*this, &FriendsZoneChallengePanelView::OnGameSceneLoaded);
  if (const auto music = Find<MusicManager>()) {
    music->SwitchMusicTheme(true, kMusicInterpolation, false, kQuickerSwitchDelay);
  }
  _battleStatusInstance = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
  _battleStatusInstance->SetScreenData(battle, SocialData());
  // Leaves the status screen a second on its own before the game is requested. The local `battle`
  // keeps its share during the wait.
  co_await WaitMs(kGameRequestDelayMs);
  games.PlayFriendChallengeGame(battle->game, hub.UserData(), SocialData(), battle);
}

// A battle that is no longer there starts nothing, and gives back what the round took.
void FriendsZoneChallengePanelView::ReleaseRound() {
  // Mirrors the steps at the head of `PlayRoundTask` and the toggle raised by the tap; whatever is
  // taken there needs its counterpart here.
  MainSceneManager& main = *Find<MainSceneManager>();
  main.ToggleGameMode(false);
  main.ToggleFrontCanvas(false);
  Find<HomeManager>()->ManualLock("OnChallengeNotStarted", false);
  IsNotInteractable = false;
  InteractionToggle.Raise(false);
}

void FriendsZoneChallengePanelView::OnGameSceneLoaded() {
  // The event belongs to the shared `PlatformGames`, so without this a later game's load would
  // call the panel again.
  Get<PlatformGames>().GameSceneLoaded.Unsubscribe(*this);
  if (!_battleStatusInstance) return;
  // Subscribed before the routine starts, so the end of the animation is not missed.
  _battleStatusInstance->StartRoundAnimationFinished.Subscribe(
      *this, &FriendsZoneChallengePanelView::OnRoundStartFinished);
  StartRoutine(_battleStatusInstance->AnimateOutRoundStartTransition());
}

void FriendsZoneChallengePanelView::OnRoundStartFinished() {
  InteractionToggle.Raise(false);
  if (_battleStatusInstance) std::exchange(_battleStatusInstance, {})->HideAndDestroy();
  RemoveFromList(true);
}

// Only puts the question; the battle is not declined until `EraseActionSubmitted`.
void FriendsZoneChallengePanelView::OnEraseClicked() {
  InvokeEraseActionRequest(FriendsZoneEraseActionState::GiveIn);
}

void FriendsZoneChallengePanelView::EraseActionSubmitted() {
  // The battle is declined by the opponent's id and not by its own.
  if (_runningBattle) Get<DataManager>().battleManager->DeclineBattle(_runningBattle->opponentId);
  Sounds().PlayCardErase();
  RemoveFromList(true);
}

void FriendsZoneChallengePanelView::OnFriendRemovedChallenge() {
  // Blocks the play button first, so a tap during the removal does not start a withdrawn battle.
  // Nothing is declined here, unlike in `EraseActionSubmitted`.
  IsNotInteractable = true;
  RemoveFromList(true);
}

}  // namespace mm
