#pragma once

#include <optional>
#include <vector>

#include "core/data/i_mini_games.h"
#include "core/settings/game_booster.h"
#include "core/settings/game_card.h"
#include "hosting/flow/level_reward.h"
#include "platform/date_time.h"

namespace mm {

class LevelsServices;
struct LevelEndBody;
struct Userdata;

// The rules around the mini-games: which one is dealt next, what a level costs and pays, and how
// boosters and games unlock. Screens reach it through the data hub. Each group of operations has
// a source file of its own.
class GameManager : public IMiniGames {
 public:
  // Dealing.
  const GameCard& gameCard() const override { return _gameCard; }
  void CreateNextGameData();
  // Puts `amount` deals of these games ahead of everything else.
  void AddToGameStack(const std::vector<int>& games, int amount);
  void OnTournamentIntroClicked(const std::vector<int>& games);
  // From 0 on, a lost game is dealt again; -1 turns that rule off. Setting it also stores it.
  int FailLevelDoOver() const { return _failLevelDoOver; }
  void SetFailLevelDoOver(int count);

  // One level.
  GameCard StartGame(const CardDto& card, bool isCardsUnlimited) override;
  // Spends no card. A level of -1 keeps the player's own.
  std::optional<Game> ForceStartGame(int gameId, int requierdLevel);
  void EndLevel(int gameID, int sceneID, bool isSuccessful, int cardType, int gldLevel,
                int movesLeft);
  void OnQuitLevel(int gameID, int level, int cardType);
  int GetPlayOnCost() const override;
  void PlayOnLevel(int game_id, bool reviveOnSecondScreen);
  void PlayOnLevelFromAd(int gameId);
  void StartSocialBattle() override;
  void FailSocialBattle() override { ++_failLevelCounter; }
  int GetLevelTimeSeconds() const;
  int GetCashRewardAmountForLevel(int scene_id, int gameId, int gldLevel) override;
  LEVEL_DIFFICULTY GetCurrentLevelDifficulty(int gameId, int gldLevel, bool backdoor) override;
  int GetMultiplierValueByLevelDifficulty(int gameId, int level) override;
  // What winning the running level would pay now.
  LevelReward GetLevelReward(int gameId, int gldLevel, int cardType);
  // What the last won level did pay.
  const LevelReward& LastCreditedReward() const { return _lastCreditedReward; }

  // Boosters. `useBooster` and `addBooster` return the booster's cost, 0 for an unknown one.
  std::optional<GameBooster> getGameBoosterById(int booster_id, int game_id) override;
  int useBooster(int booster_id) override;
  void buyBooster(int booster_id) override;
  int addBooster(int booster_id, int amount_to_add);
  void incrementBoosterStatus(int booster_id) override;
  void unlockAllBoosters();
  std::vector<GameBooster> GetAllOpenGameBoosters() const override;

  // The list of games and their unlocks.
  std::vector<Game> getAllGames() const override;
  void setUserGames(const std::vector<Game>& user_games);
  std::optional<Game> getGameById(int game_id) const override;
  std::vector<Game> GetAvailableUserGames() const override;
  std::vector<Game> GetAvailableGamesByDiscoballs(int discoballs) const override;
  int GetMaxGameLevel() const override;
  int GetDiscoPrizeByLevel(int level) const override;
  bool isNewGameAvailable(const Userdata& userData) const override;
  std::optional<Game> claimNewGame(const Userdata& userData) override;
  void AddToUserGames(int game_id);
  void SetNewGameProgress();
  GameProgression& getGameProgression() override { return _gameProgression; }

  bool ShowsGameProgressSlider() const override { return ShowGameProgressSlider; }

  // False once the player has reached every game.
  bool ShowGameProgressSlider = true;

 private:
  static constexpr int kNoGame = -1;

  void OnCreate() override;

  int getRandomAvailableGame();
  int TakeForcedGame();
  int CheckForDailyChallengeGame(int gameID) const;
  int onNewBoosterUnlocked(int game_id);
  int GetNextGameFromStack();
  void SaveNextGameStack() const;
  int DrawGame(int failedGameId) const;
  void removeGamesPlayedTooOften(std::vector<int>& available_games) const;
  void BuildGameCard(int gameID);
  void SkipLevelLogic(Game& game) const;
  void CheckForLevelFailDoOver();
  void SetFailedGameId(int gameID);

  GAME_MODE CurrentGameMode() const;
  int UpdateGameLevel(int gameID, bool isSuccessful);
  struct Credited {
    int stars = 0;
    int discoballs = 0;
    int cards = 0;
  };
  Credited CreditWin(int gameID, int cardType, int gldLevel);
  void ResetFailedGameId();
  void UpdateFansOnboarding();
  void AddEndLevelEvent(LevelEndBody body, const Credited& credited);

  void HandleBoosterOnboarding();
  bool checkForBoosterUnlock();
  bool setNextGameIdForBooster(const GameBooster& booster);

  // Changes the stored row of a game, and returns it; nothing when there is none.
  std::optional<Game> EditGame(int game_id, const std::function<void(Game&)>& edit);
  std::vector<int> AvailableGameIds() const;

  int _playId = 0;
  // Levels lost since the last deal; it picks the price of a play-on.
  int _failLevelCounter = 0;
  int _forceNextGameID = kNoGame;
  int _nextGameAmount = 0;
  int _failLevelDoOver = -1;
  std::optional<DateTime> _levelStartTime;
  bool _isInDailyChallenge = false;
  GameCard _gameCard;
  std::vector<int> _playedGameIds;
  std::vector<int> _nextGameStack;
  Ref<LevelsServices> _levelsServices;
  GameProgression _gameProgression;
  LevelReward _lastCreditedReward;
};

}  // namespace mm
