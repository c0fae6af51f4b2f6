// The data hub's facade for mini-games, levels and boosters.

#include "core/data/data_manager.h"
#include "core/data/i_card_stock.h"
#include "core/data/i_mini_games.h"
#include "core/data/reward_timers.h"

namespace mm {

// Gives an empty result, with no card spent and no count changed, when the player has no cards and
// no unlimited time is running. Otherwise UseCard picks and spends the card, and its type is
// looked up for the game.
std::optional<GameCard> DataManager::StartGameCard() {
  // Read before the card is spent, because the mini-games need to know whether this start was
  // free.
  const bool isUnlimited = rewardTimersManager->IsCardsUnlimited();
  if (_currentUserData.cards <= 0 && !isUnlimited) return std::nullopt;
  // The stock must know the type that UseCard returned, since value() throws on an empty result.
  const CardDto card = getCardByType(UseCard()).value();
  return miniGames->StartGame(card, isUnlimited);
}

// Returns the type of the card played. With 5 cards and a lifetime count of 12, a normal play
// leaves 4 and 13, while an unlimited one leaves 5 and 13.
int DataManager::UseCard() {
  Userdata::setTotalCards(*this, ++_currentUserData.total_cards);
  ICardStock& cards = *cardStock;
  if (rewardTimersManager->IsCardsUnlimited()) return cards.UseUnlimitedCard(_currentUserData);
  // Lowers the balance before the stock picks a card, so the stock gets user data that already
  // counts this card as spent.
  addCards(-1);
  return cards.UseCard(_currentUserData);
}

int DataManager::getPlayOnCost() const { return miniGames->GetPlayOnCost(); }

int DataManager::GetMaxGameLevel() const { return miniGames->GetMaxGameLevel(); }

int DataManager::GetDiscoPrizeByLevel(int level) const {
  return miniGames->GetDiscoPrizeByLevel(level);
}

LEVEL_DIFFICULTY DataManager::GetCurrentLevelDifficulty(int gameId, int gldLevel,
                                                        bool backdoor) const {
  return miniGames->GetCurrentLevelDifficulty(gameId, gldLevel, backdoor);
}

// Discoballs and stars share one multiplier: this method and the next make the same call, so a
// level gives the same value for both.
int DataManager::GetDiscoBallsByLevelDifficulty(int gameId, int gldLevel) const {
  return miniGames->GetMultiplierValueByLevelDifficulty(gameId, gldLevel);
}

int DataManager::GetStarsByLevelDifficulty(int gameId, int gldLevel) const {
  return miniGames->GetMultiplierValueByLevelDifficulty(gameId, gldLevel);
}

// The card type has no influence on the reward; party, game and level decide it.
int DataManager::GetCashRewardAmountForLevel(int sceneID, int /*cardType*/, int gameId,
                                             int gldLevel) const {
  return miniGames->GetCashRewardAmountForLevel(sceneID, gameId, gldLevel);
}

std::optional<Game> DataManager::getGameById(int game_id) const {
  return miniGames->getGameById(game_id);
}

std::vector<Game> DataManager::getAllGames() const { return miniGames->getAllGames(); }

std::vector<Game> DataManager::GetAvailableUserGames() const {
  return miniGames->GetAvailableUserGames();
}

std::vector<Game> DataManager::GetAvailableGamesByDiscoballs(int discoballs) const {
  return miniGames->GetAvailableGamesByDiscoballs(discoballs);
}

// Hands out a reference that can be written through, even though the method is const, so a
// caller's changes reach the progression that the mini-games hold. Copy it to work on it
// privately.
GameProgression& DataManager::getGameProgression() const { return miniGames->getGameProgression(); }

// Both this question and claimNewGame below work from the hub's current user data, so that data
// must be up to date before either call.
bool DataManager::isNewGameAvailable() const {
  return miniGames->isNewGameAvailable(_currentUserData);
}

std::optional<Game> DataManager::claimNewGame() {
  return miniGames->claimNewGame(_currentUserData);
}

// A reference, not a copy: what it shows may change when the mini-games start another game, so
// copy the card to keep it.
const GameCard& DataManager::GetGameCardForHome() const { return miniGames->gameCard(); }

bool DataManager::ShowGameProgressSlider() const { return miniGames->ShowsGameProgressSlider(); }

std::optional<GameBooster> DataManager::getGameBoosterById(int boosterId, int gameId) const {
  return miniGames->getGameBoosterById(boosterId, gameId);
}

std::vector<GameBooster> DataManager::GetAllOpenGameBoosters() const {
  return miniGames->GetAllOpenGameBoosters();
}

void DataManager::useBooster(int booster_id) { miniGames->useBooster(booster_id); }

void DataManager::buyBooster(int booster_id) { miniGames->buyBooster(booster_id); }

void DataManager::incrementBoosterStatus(int booster_id) {
  miniGames->incrementBoosterStatus(booster_id);
}

void DataManager::StartSocialBattle() { miniGames->StartSocialBattle(); }

void DataManager::FailSocialBattle() { miniGames->FailSocialBattle(); }

}  // namespace mm
