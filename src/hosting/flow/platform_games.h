#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/userdata.h"
#include "core/settings/consts.h"
#include "core/settings/game_card.h"
#include "core/settings/social_user.h"
#include "engine/core/object.h"
#include "engine/draw/picture_library.h"
#include "hosting/flow/global_script.h"

namespace mm {

class BoosterOnboardingManager;
class GamesPortManager;
struct RunningBattle;

// The host of the running mini-game, and the only way into and out of one.
//
// A game registers (`SetCurrentGlobal`), builds its level, calls `StartLevel` and fills the HUD,
// whose intro ends with `GameReadyToInteract`. It takes input while `IsGameRunning` and not
// `IsGamePaused`, and calls `EndLevel` once per attempt.
class PlatformGames : public Object {
 public:
  enum Boosters { Undo = 0, Shuffle = 1, Remove = 2, Complete = 3, Joker = 4, Rotate = 5 };

  static constexpr int kNoBooster = -1;
  static constexpr const char* JSON_FILE_NAME = "EndOfLevelLanguageSequenceTree.json";
  static constexpr int GAME_AREA = 1350;

  // For the main scene and the screens that launch games.
  void Init();
  void PlayGame(const GameCard& newGameToPlay, bool isFromBackdoor = false);
  void PlayFriendChallengeGame(const Game& newGameToPlay, const Userdata& myPlayer,
                               const SocialUser& friendPlayer,
                               std::shared_ptr<mm::RunningBattle> runningBattle);
  // From a launch until its level has been unloaded. A launch meanwhile is refused: it would
  // load a second game over the first.
  bool IsLevelOpen() const { return _isLevelOpen; }
  // Refreshes the booster bar, if there is one, after a purchase.
  void UpdateOnPurchase();

  // For the game. `currentGlobal` is its root, which implements IGlobalScript.
  void SetCurrentGlobal(Node& currentGlobal);
  // May be called again within a level, for each of its boards.
  void StartLevel(std::vector<int> boosters, int gldLevel);
  // Only the first call after `StartLevel` or a play-on counts.
  void EndLevel(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode);
  // Leaves a level that cannot be built, as a quit.
  Task<> AbandonLevel();
  void SetTutorialLevel(bool isTutorialStarted) { _isTutorialLevel = isTutorialStarted; }
  void OnUseBoosterPopupClosed();
  bool IsRunningOnPlatform() const { return true; }
  // The player's level in the running game, from 1.
  int GetCurrentGameLevel() const { return _currentVirtualGameLevel; }
  float GetOffsetY() const;
  // Empty while there is no home screen.
  Sprite GetPlatformBackground() const;
  bool IsGamePaused() const;
  bool IsSfxMuted() const;

  // For the HUD, the overlay and the level-end screens.
  void GameReadyToInteract();
  void OpenUseBoosterPopup(int boosterId, Vec2 btnPos, int slotId);
  void CloseUseBoosterPopup();
  void OnBoosterUsed(int boosterId);
  void UpdateBoosters();
  void PlayOnGameSession();
  void PlayOnGameSessionFromSecondScreen();
  // `moves` is what the ad offer promised.
  void PlayOnAfterAd(int moves);
  Task<> QuitGame();
  void UnloadGame();
  void ToggleGlobalActive(bool active);
  // The text of the level-end sequence tree; empty when the file cannot be read.
  std::string GetLevelEndJsonConfigFile();
  // The running game's `game_id`.
  int GameId() const { return CurrentGameId + 1; }
  int GetCurrentGameBuildIndex() const { return CurrentGameId + _gamesSceneOffset; }
  Ref<Node> GetCurrentGlobal() const { return globalScript; }
  // A booster is to be introduced in this level, and its popup has not been asked for yet.
  bool IsBoosterOnboardingDue() const { return _onboardingPopup == OnboardingPopup::Due; }

  Event<> ChallengeRoundStarted;
  Event<std::shared_ptr<mm::RunningBattle>, bool> ChallengeRoundEnded;  // the battle, hasFailed
  // The game and its overlay are both loaded.
  Event<> GameSceneLoaded;

  Ref<Node> globalScript;
  Ref<IGlobalScript> CurrentGlobalScript;
  Ref<GamesPortManager> gamesPortManager;
  Ref<BoosterOnboardingManager> boosterOnboardingManager;

  std::shared_ptr<mm::RunningBattle> RunningBattle;
  std::pair<Userdata, SocialUser> FriendsChallengeUsers;
  bool IsFriendChallenge = false;
  // Launched from the debug list: boosters are free.
  bool IsBackdoor = false;
  bool IsGameRunning = false;
  // Set by a game to block the booster bar.
  bool isBoosterLock = false;
  // What the present play-on grants.
  int ExtraMoves = 0;
  int ExtraSpace = 0;
  int CharacterAnimationObjectIndex = 0;
  // Counts from 0; see `GameId`.
  int CurrentGameId = 0;
  int CurrentGameGldLevel = 0;
  Game LastPlayedGame;
  GAME_MODE GameMode = GAME_MODE::REGULAR;
  int CurrentCardType = static_cast<int>(CARD_TYPE::REGULAR);
  std::vector<int> CurrentGameBoosters;
  // The booster that this level introduces, and which is free in it.
  int BoosterOnboarding = kNoBooster;
  LEVEL_DIFFICULTY Difficulty = LEVEL_DIFFICULTY::REGULAR;

 private:
  enum class OnboardingPopup { None, Due, Queued };

  int OpponentId() const { return FriendsChallengeUsers.second.userId; }
  // Opens a level of that game; false, and logged, while another is open.
  bool TakeLaunch(int gameId);
  void SetGamesStartingBuildIndex();
  void LoadGame(const Game& game, Callback<> loaded);
  void OnGameLoaded();
  void OnFriendsChallengeGameLoaded();
  Task<> LoadGamesPort();
  void OnGamesPortLoaded();
  Task<> InitGamesPort();
  void CheckForBoosterOnboarding();
  void CheckAndShowBoosterOnboarding();
  void OnBoosterOnboardingPopupLoaded();
  void PayForPlayOn(bool reviveOnSecondScreen);
  void RunPlayOnRevive(int moves);
  Task<> EndFriendsChallengeRound(bool isSuccess, FailMode failMode, int movesLeft, int gldLevel);
  Task<> QuitChallenge();
  void OnGameUnloaded();
  void ResetLocalParameters();
  void HandleBgMusic();

  bool _isLevelOpen = false;
  bool _endLevelCalled = false;
  bool _isTutorialLevel = false;
  // The game was ready before its overlay existed.
  bool _gamesPortFallbackInit = false;
  OnboardingPopup _onboardingPopup = OnboardingPopup::None;
  int _gamesSceneOffset = 0;
  int _currentVirtualGameLevel = 1;
  int _paidPlayOnMoves = 0;
  FailMode _lastFailMode = FailMode::OutOfMoves;
  std::optional<std::string> _endLevelConfig;
};

}  // namespace mm
