/*
 * Opens a level and puts it away again. A launch claims the single open slot, loads the game's
 * scene, hides the home and then loads the overlay on top. Leaving runs the other way: the game's
 * scene is unloaded, the home shows, the overlay is unloaded, and only then is the slot free.
 * Scene callbacks chain these steps, so each waits for the scene before it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/game_scenes.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_manager.h"
#include "home/audio/music_manager.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/running_battle.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "platform/asset_store.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr int kCharacterCount = 4;
constexpr int kChallengeQuitDelayMs = 100;
constexpr float kHomeThemeDelay = 1;
// Where the pictures of the top bar and of the overlay's booster bar lie, found ahead as the level
// is asked for: looking them up first took a fifth of the overlay's load.
std::vector<std::string> LevelFrameFolders() { return {"hud", "port", "boosters_button_icons"}; }

}  // namespace

void PlatformGames::Init() {
  // Reads the file ahead, so that the end of a level finds the text already in memory.
  GetLevelEndJsonConfigFile();
  SetGamesStartingBuildIndex();
}

std::string PlatformGames::GetLevelEndJsonConfigFile() {
  if (!_endLevelConfig) _endLevelConfig = Assets().Read(std::string("data/") + JSON_FILE_NAME);
  return _endLevelConfig.value_or("");
}

void PlatformGames::SetGamesStartingBuildIndex() { _gamesSceneOffset = FirstGameBuildIndex(*this); }

bool PlatformGames::TakeLaunch(int gameId) {
  // Tests and claims the slot in one step. A refused launch has changed nothing yet, so `GameId()`
  // in the warning is still the open level's game.
  if (!std::exchange(_isLevelOpen, true)) return true;
  WexaLogger::LogWarning(
      *this,
      fmt::format("Refused to start game {} while the level of game {} is open", gameId, GameId()));
  return false;
}

void PlatformGames::PlayGame(const GameCard& newGameToPlay, bool isFromBackdoor) {
  if (!TakeLaunch(newGameToPlay.game.game_id)) return;
  isBoosterLock = false;
  IsFriendChallenge = false;
  IsBackdoor = isFromBackdoor;
  CurrentCardType = newGameToPlay.cardDto.type;
  LastPlayedGame = newGameToPlay.game;
  GameMode = newGameToPlay.gameMode;
  _currentVirtualGameLevel = LastPlayedGame.level;
  CharacterAnimationObjectIndex = Rng().Range(0, kCharacterCount);
  LoadGame(LastPlayedGame, {this, [this] { OnGameLoaded(); }});
}

void PlatformGames::PlayFriendChallengeGame(const Game& newGameToPlay, const Userdata& myPlayer,
                                            const SocialUser& friendPlayer,
                                            std::shared_ptr<mm::RunningBattle> runningBattle) {
  if (!TakeLaunch(newGameToPlay.game_id)) return;
  IsBackdoor = false;
  IsFriendChallenge = true;
  RunningBattle = std::move(runningBattle);
  FriendsChallengeUsers = {myPlayer, friendPlayer};
  GameMode = GAME_MODE::BATTLE;
  // The level comes from the battle, not from the game passed in, so `runningBattle` must not be
  // null.
  _currentVirtualGameLevel = RunningBattle->battleLevel;
  LoadGame(newGameToPlay, {this, [this] { OnFriendsChallengeGameLoaded(); }});
}

void PlatformGames::LoadGame(const Game& game, Callback<> loaded) {
  // `game_id` counts from 1 and `CurrentGameId` from 0. With a scene offset of 3, game 5 is stored
  // as 4, loads the scene at build index 7, and `GameId()` gives 5 again.
  CurrentGameId = game.game_id - 1;
  // Kept twice because a play-on from an ad overwrites `ExtraMoves`, while a later paid one must
  // still grant the game's own amount.
  ExtraMoves = _paidPlayOnMoves = game.extraMoves;
  ExtraSpace = game.extraSpace;
  Pictures().FindAhead(LevelFrameFolders());
  Get<WexaMain>().LoadScene(GetCurrentGameBuildIndex(), true, std::move(loaded));
}

void PlatformGames::OnGameLoaded() {
  Get<LevelHome>().Hide();
  LoadGamesPort();
}

void PlatformGames::OnFriendsChallengeGameLoaded() {
  ChallengeRoundStarted.Raise();
  Get<LevelHome>().Hide();
  LoadGamesPort();
}

Task<> PlatformGames::LoadGamesPort() {
  // The overlay shows the boosters that the game declares as it starts, later in this frame.
  co_await WaitEndOfFrame();
  Get<WexaMain>().LoadScene(level_scenes::kGamesPort, true,
                            {this, [this] { OnGamesPortLoaded(); }});
}

void PlatformGames::OnGamesPortLoaded() {
  gamesPortManager = Find<GamesPortManager>();
  // The game was ready first and its start was put off until now. The manager has to be found
  // before this call, or `InitGamesPort` would only put it off again; clearing the flag keeps it
  // from starting the next level early.
  if (std::exchange(_gamesPortFallbackInit, false)) InitGamesPort();
  UpdateBoosters();
  gamesPortManager->Interactions().ToggleBoostersButtonsInteraction(!_isTutorialLevel);
  GameSceneLoaded.Raise();
}

Task<> PlatformGames::AbandonLevel() {
  // What the level before declared must not be offered while this one closes.
  CurrentGameBoosters.clear();
  // A game can give up while its overlay is still loading, and the exit goes through the overlay.
  co_await WaitUntil([this] { return static_cast<bool>(gamesPortManager); });
  gamesPortManager->LevelEnd().ExitHome();
}

Task<> PlatformGames::QuitGame() {
  // The `_endLevelCalled` set below also stops an `InitGamesPort` that is still in its delay,
  // which would otherwise mark the game as running again.
  IsGameRunning = false;
  // The board may still be settling, and must not end the level that has just been given up.
  _endLevelCalled = true;
  gamesPortManager->OnGameQuit();
  if (IsFriendChallenge) {
    co_await WaitMs(kChallengeQuitDelayMs);
    // Closes the battle and then unloads the game itself, so this branch has no `UnloadGame` of
    // its own.
    co_await QuitChallenge();
  } else {
    Get<LevelHome>().OnGameQuit();
    UnloadGame();
  }
}

void PlatformGames::ToggleGlobalActive(bool active) {
  if (globalScript) globalScript->SetActive(active);
}

void PlatformGames::UnloadGame() {
  // A repeated call, once the scene is gone, does nothing.
  if (!Scenes().IsLoaded(GetCurrentGameBuildIndex())) return;
  Get<WexaMain>().UnloadScene(GetCurrentGameBuildIndex(), {this, [this] { OnGameUnloaded(); }});
}

void PlatformGames::OnGameUnloaded() {
  // Both point into the scene that has just been unloaded.
  globalScript = nullptr;
  CurrentGlobalScript = nullptr;
  Get<LevelHome>().Show();
  // Without its overlay the level has nothing more to put away.
  if (!gamesPortManager) {
    _isLevelOpen = false;
    return;
  }
  Get<WexaMain>().UnloadScene(level_scenes::kGamesPort, {this, [this] { ResetLocalParameters(); }});
}

void PlatformGames::ResetLocalParameters() {
  // Runs once the overlay's scene is gone too, so a new launch cannot meet what is left of this
  // level.
  _isLevelOpen = false;
  gamesPortManager = nullptr;
  BoosterOnboarding = kNoBooster;
  _onboardingPopup = OnboardingPopup::None;
  _isTutorialLevel = false;
  IsFriendChallenge = false;
  _lastFailMode = FailMode::OutOfMoves;
  Difficulty = LEVEL_DIFFICULTY::REGULAR;
  HandleBgMusic();
}

void PlatformGames::HandleBgMusic() {
  // There may be no music manager to hand the home theme to.
  const auto music = Find<MusicManager>();
  if (!music) return;
  music->ToggleBackgroundMusic(/*mute=*/false);
  music->SwitchMusicTheme(/*toGame=*/false, 0, /*quickerSwitch=*/true, kHomeThemeDelay);
}

}  // namespace mm
