#pragma once

#include <optional>
#include <vector>

#include "core/settings/consts.h"
#include "core/settings/game.h"
#include "core/settings/game_booster.h"
#include "core/settings/game_card.h"
#include "engine/core/object.h"

namespace mm {

struct CardDto;
struct Userdata;

// The mini-games as the hub's facades reach them: the dealt card, what a level costs and pays,
// the games and their unlocks, and the boosters.
class IMiniGames : public Object {
 public:
  // Dealing and one level.
  virtual const GameCard& gameCard() const = 0;
  virtual GameCard StartGame(const CardDto& card, bool isCardsUnlimited) = 0;
  virtual int GetPlayOnCost() const = 0;
  virtual void StartSocialBattle() = 0;
  virtual void FailSocialBattle() = 0;
  virtual int GetCashRewardAmountForLevel(int scene_id, int gameId, int gldLevel) = 0;
  virtual LEVEL_DIFFICULTY GetCurrentLevelDifficulty(int gameId, int gldLevel, bool backdoor) = 0;
  virtual int GetMultiplierValueByLevelDifficulty(int gameId, int level) = 0;

  // Boosters. `useBooster` returns the booster's cost, 0 for an unknown one.
  virtual std::optional<GameBooster> getGameBoosterById(int booster_id, int game_id) = 0;
  virtual int useBooster(int booster_id) = 0;
  virtual void buyBooster(int booster_id) = 0;
  virtual void incrementBoosterStatus(int booster_id) = 0;
  virtual std::vector<GameBooster> GetAllOpenGameBoosters() const = 0;

  // The list of games and their unlocks.
  virtual std::vector<Game> getAllGames() const = 0;
  virtual std::optional<Game> getGameById(int game_id) const = 0;
  virtual std::vector<Game> GetAvailableUserGames() const = 0;
  virtual std::vector<Game> GetAvailableGamesByDiscoballs(int discoballs) const = 0;
  virtual int GetMaxGameLevel() const = 0;
  virtual int GetDiscoPrizeByLevel(int level) const = 0;
  virtual bool isNewGameAvailable(const Userdata& userData) const = 0;
  virtual std::optional<Game> claimNewGame(const Userdata& userData) = 0;
  virtual GameProgression& getGameProgression() = 0;
  // False once the player has reached every game.
  virtual bool ShowsGameProgressSlider() const = 0;
};

}  // namespace mm
