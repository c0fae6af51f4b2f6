/*
 * Follows a level from the game's registration to its end, and back into play after a play-on.
 * `StartLevel` arms the level, the ready call opens it for input after a short delay, and
 * `EndLevel` takes one result and sends it to the battle or to `GameManager`. `_endLevelCalled`
 * links them: it drops repeated ends and late starts until a new board or a play-on clears it.
 */
#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "engine/scene/display.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"

namespace mm {
namespace {

constexpr int kStartUpDelayMs = 500;
constexpr int kChallengeEndDelayMs = 500;

}  // namespace

void PlatformGames::SetCurrentGlobal(Node& currentGlobal) {
  globalScript = currentGlobal;
  // The interface is tied to the node's lifetime, so the reference ends with the node. The cast is
  // to a reference: a root that does not implement `IGlobalScript` throws `std::bad_cast`.
  CurrentGlobalScript = {dynamic_cast<IGlobalScript&>(currentGlobal), currentGlobal.Lifetime()};
}

float PlatformGames::GetOffsetY() const {
  // Half of the height left over beside the game area: a screen 1920 high gives (1920 - 1350) / 2
  // = 285. A screen lower than the area gives a negative offset.
  return static_cast<float>(Display().ScreenSize().y - GAME_AREA) / 2;
}

Sprite PlatformGames::GetPlatformBackground() const {
  const std::optional<std::string> party = Get<LevelHome>().PartyBackground();
  // Checked before the challenge's own picture, so a challenge has no backdrop either while no
  // home is loaded.
  if (!party) return {};
  return IsFriendChallenge ? "friends_challenge_bg" : *party;
}

bool PlatformGames::IsGamePaused() const {
  return gamesPortManager && gamesPortManager->isGamePaused;
}

bool PlatformGames::IsSfxMuted() const {
  return !Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::SFX);
}

void PlatformGames::StartLevel(std::vector<int> boosters, int gldLevel) {
  _endLevelCalled = false;
  CurrentGameBoosters = std::move(boosters);
  // Reads `CurrentGameBoosters`, so the list must be in place first.
  CheckForBoosterOnboarding();
  CurrentGameGldLevel = gldLevel;
  Difficulty = Get<DataManager>().GetCurrentLevelDifficulty(GameId(), gldLevel, false);
}

void PlatformGames::GameReadyToInteract() { InitGamesPort(); }

Task<> PlatformGames::InitGamesPort() {
  if (!gamesPortManager) {
    // `OnGamesPortLoaded` sees this flag and calls again once the overlay exists.
    _gamesPortFallbackInit = true;
    co_return;
  }
  CheckAndShowBoosterOnboarding();
  co_await WaitMs(kStartUpDelayMs);
  // During the delay the level may have ended, been quit or lost its overlay; it must not be set
  // running then.
  if (!gamesPortManager || _endLevelCalled) co_return;
  // With an introduction pending or on screen the level starts paused; otherwise any pause left
  // over is lifted.
  gamesPortManager->isGamePaused =
      _onboardingPopup == OnboardingPopup::Queued || boosterOnboardingManager;
  IsGameRunning = true;
}

void PlatformGames::EndLevel(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode) {
  if (std::exchange(_endLevelCalled, true)) return;
  IsGameRunning = false;
  // Kept for a play-on, which tells the game what it has to remedy.
  _lastFailMode = failMode;
  if (IsFriendChallenge) {
    EndFriendsChallengeRound(isSuccess, failMode, movesLeft, gldLevel);
    return;
  }
  Get<GameManager>().EndLevel(GameId(), Get<DataManager>().UserData().current_scene, isSuccess,
                              CurrentCardType, gldLevel, movesLeft);
  gamesPortManager->OnGameEnded(isSuccess, failMode, false);
  gamesPortManager->Interactions().ToggleBoostersButtonsInteraction(false);
}

Task<> PlatformGames::EndFriendsChallengeRound(bool isSuccess, FailMode failMode, int movesLeft,
                                               int gldLevel) {
  RunningBattle = Get<DataManager>().EndGameBattle(OpponentId(), isSuccess, gldLevel, movesLeft);
  gamesPortManager->HideBottomBar();
  gamesPortManager->OnGameEnded(isSuccess, failMode, isSuccess);
  // A lost round keeps its scene and its `RunningBattle`, since the player may still play on or
  // quit.
  if (!isSuccess) co_return;
  // The field is emptied before the listeners run; they receive the battle as the argument.
  ChallengeRoundEnded.Raise(std::exchange(RunningBattle, nullptr), false);
  co_await WaitMs(kChallengeEndDelayMs);
  UnloadGame();
}

Task<> PlatformGames::QuitChallenge() {
  Get<DataManager>().QuitGameBattle(OpponentId());
  gamesPortManager->OnGameQuit();
  // Leaving is reported as a failed round.
  ChallengeRoundEnded.Raise(RunningBattle, true);
  RunningBattle = nullptr;
  co_await WaitMs(kChallengeEndDelayMs);
  UnloadGame();
}

void PlatformGames::PlayOnGameSession() { PayForPlayOn(false); }

void PlatformGames::PlayOnGameSessionFromSecondScreen() { PayForPlayOn(true); }

void PlatformGames::PayForPlayOn(bool reviveOnSecondScreen) {
  auto& hub = Get<DataManager>();
  if (IsFriendChallenge) {
    hub.UseBattlePlayOn(OpponentId(), reviveOnSecondScreen);
  } else {
    // Only the record differs between a battle and a regular level; the revival below is the same
    // for both.
    Get<GameManager>().PlayOnLevel(GameId(), reviveOnSecondScreen);
  }
  RunPlayOnRevive(_paidPlayOnMoves);
}

void PlatformGames::PlayOnAfterAd(int moves) {
  auto& hub = Get<DataManager>();
  if (IsFriendChallenge) {
    hub.UseBattlePlayOnFromAd(OpponentId());
  } else {
    Get<GameManager>().PlayOnLevelFromAd(GameId());
  }
  RunPlayOnRevive(moves);
}

void PlatformGames::RunPlayOnRevive(int moves) {
  // Set before `PlayOn`, in which the game may read it. An ad that promised 3 moves grants 3,
  // whatever a paid play-on would give.
  ExtraMoves = moves;
  gamesPortManager->PlayOnSelected();
  // Cleared before the game gets control back, so that the end of the resumed attempt counts.
  _endLevelCalled = false;
  IsGameRunning = true;
  if (CurrentGlobalScript) CurrentGlobalScript->PlayOn(_lastFailMode);
}

}  // namespace mm
