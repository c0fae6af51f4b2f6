// The data hub's facade for mini-games, levels and boosters.

#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "hosting/flow/game_manager.h"

namespace mm {

std::optional<GameCard> DataManager::StartGameCard() {
  const bool isUnlimited = rewardTimersManager->IsCardsUnlimited();
  if (_currentUserData.cards <= 0 && !isUnlimited) return std::nullopt;
  const CardDto card = getCardByType(UseCard()).value();
  return Get<GameManager>().StartGame(card, isUnlimited);
}

int DataManager::UseCard() {
  Userdata::setTotalCards(*this, ++_currentUserData.total_cards);
  auto& cards = Get<CardManager>();
  if (rewardTimersManager->IsCardsUnlimited()) return cards.UseUnlimitedCard(_currentUserData);
  addCards(-1);
  return cards.UseCard(_currentUserData);
}

int DataManager::getPlayOnCost() const { return Get<GameManager>().GetPlayOnCost(); }

int DataManager::GetMaxGameLevel() const { return Get<GameManager>().GetMaxGameLevel(); }

int DataManager::GetDiscoPrizeByLevel(int level) const {
  return Get<GameManager>().GetDiscoPrizeByLevel(level);
}

LEVEL_DIFFICULTY DataManager::GetCurrentLevelDifficulty(int gameId, int gldLevel,
                                                        bool backdoor) const {
  return Get<GameManager>().GetCurrentLevelDifficulty(gameId, gldLevel, backdoor);
}

int DataManager::GetDiscoBallsByLevelDifficulty(int gameId, int gldLevel) const {
  return Get<GameManager>().GetMultiplierValueByLevelDifficulty(gameId, gldLevel);
}

int DataManager::GetStarsByLevelDifficulty(int gameId, int gldLevel) const {
  return Get<GameManager>().GetMultiplierValueByLevelDifficulty(gameId, gldLevel);
}

int DataManager::GetCashRewardAmountForLevel(int sceneID, int /*cardType*/, int gameId,
                                             int gldLevel) const {
  return Get<GameManager>().GetCashRewardAmountForLevel(sceneID, gameId, gldLevel);
}

std::optional<Game> DataManager::getGameById(int game_id) const {
  return Get<GameManager>().getGameById(game_id);
}

std::vector<Game> DataManager::getAllGames() const { return Get<GameManager>().getAllGames(); }

std::vector<Game> DataManager::GetAvailableUserGames() const {
  return Get<GameManager>().GetAvailableUserGames();
}

std::vector<Game> DataManager::GetAvailableGamesByDiscoballs(int discoballs) const {
  return Get<GameManager>().GetAvailableGamesByDiscoballs(discoballs);
}

GameProgression& DataManager::getGameProgression() const {
  return Get<GameManager>().getGameProgression();
}

bool DataManager::isNewGameAvailable() const {
  return Get<GameManager>().isNewGameAvailable(_currentUserData);
}

std::optional<Game> DataManager::claimNewGame() {
  return Get<GameManager>().claimNewGame(_currentUserData);
}

const GameCard& DataManager::GetGameCardForHome() const { return Get<GameManager>().gameCard(); }

bool DataManager::ShowGameProgressSlider() const {
  return Get<GameManager>().ShowGameProgressSlider;
}

std::optional<GameBooster> DataManager::getGameBoosterById(int boosterId, int gameId) const {
  return Get<GameManager>().getGameBoosterById(boosterId, gameId);
}

std::vector<GameBooster> DataManager::GetAllOpenGameBoosters() const {
  return Get<GameManager>().GetAllOpenGameBoosters();
}

void DataManager::useBooster(int booster_id) { Get<GameManager>().useBooster(booster_id); }

void DataManager::buyBooster(int booster_id) { Get<GameManager>().buyBooster(booster_id); }

void DataManager::incrementBoosterStatus(int booster_id) {
  Get<GameManager>().incrementBoosterStatus(booster_id);
}

void DataManager::StartSocialBattle() { Get<GameManager>().StartSocialBattle(); }

void DataManager::FailSocialBattle() { Get<GameManager>().FailSocialBattle(); }

}  // namespace mm
