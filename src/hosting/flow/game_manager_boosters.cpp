/*
 * Changes the player's boosters: their counts, their cost in cash and their steps from locked
 * through on-boarding to open. The edits work on the rows held by Boosters, and those to counts
 * and statuses are saved at once. After a won level HandleBoosterOnboarding either starts one
 * newly reached booster, leaving its id and a game to show it in among the preferences, or moves
 * the booster still named there one step on. The deal that takes up that game clears both keys.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/flow_keys.h"
#include "core/logging/wexa_logger.h"
#include "hosting/flow/boosters.h"
#include "hosting/flow/game_manager.h"
#include "platform/lists.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/saturation.h"

namespace mm {
namespace {

const BoosterDescription* DescriptionFor(const GameBooster& booster, int gameId) {
  const auto& rows = booster.booster_description;
  return FindBy(rows, gameId, &BoosterDescription::game_id);
}

}  // namespace

std::optional<GameBooster> GameManager::getGameBoosterById(int booster_id, int game_id) {
  GameBooster* booster = Get<Boosters>().FindBooster(booster_id);
  if (!booster) return std::nullopt;
  if (const BoosterDescription* texts = DescriptionFor(*booster, game_id)) {
    // Goes into the row held by Boosters, not just into the returned copy. When the game has no
    // texts of its own, the row keeps the ones it had.
    booster->description = texts->description;
    booster->action = texts->action;
  }
  return *booster;
}

int GameManager::useBooster(int booster_id) {
  auto& inventory = Get<Boosters>();
  GameBooster* booster = inventory.FindBooster(booster_id);
  if (!booster) return 0;
  // With none left the count stays at 0 and the cost is still returned, so the result doesn't tell
  // whether one was spent.
  if (booster->amount > 0) --booster->amount;
  inventory.SaveSettings();
  return booster->cost;
}

int GameManager::addBooster(int booster_id, int amount_to_add) {
  auto& inventory = Get<Boosters>();
  GameBooster* booster = inventory.FindBooster(booster_id);
  if (!booster) {
    WexaLogger::LogWarning(*this, fmt::format("Skipped the unknown booster {}", booster_id));
    return 0;
  }
  booster->amount = SaturatedSum(booster->amount, amount_to_add);
  inventory.SaveSettings();
  return booster->cost;
}

void GameManager::buyBooster(int booster_id) {
  const int cost = addBooster(booster_id, 1);
  // The cost can't tell an unknown id from a free booster, as both give 0, hence this second
  // lookup.
  if (!Get<Boosters>().FindBooster(booster_id)) return;  // Logged already, and not to be charged.
  Get<DataManager>().addCash(-cost);
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::BUY_BOOSTER, CURRENCY_TYPE::CASH,
                                            -cost, SOURCE_TYPE::BOOSTER_ID, booster_id, true);
}

void GameManager::incrementBoosterStatus(int booster_id) {
  auto& inventory = Get<Boosters>();
  GameBooster* booster = inventory.FindBooster(booster_id);
  if (!booster) return;
  // Whatever isn't LOCKED becomes OPEN, so a repeat on an open booster changes nothing.
  booster->status = booster->status == BOOSTER_STATUS::LOCKED ? BOOSTER_STATUS::ON_BOARDING
                                                              : BOOSTER_STATUS::OPEN;
  inventory.SaveSettings();
}

void GameManager::unlockAllBoosters() {
  auto& inventory = Get<Boosters>();
  for (GameBooster& booster : inventory.GetBoosters()) {
    booster.status = BOOSTER_STATUS::OPEN;
  }
  inventory.SaveSettings();
}

std::vector<GameBooster> GameManager::GetAllOpenGameBoosters() const {
  std::vector<GameBooster> open = Get<Boosters>().GetBoosters();
  std::erase_if(open, [](const GameBooster& row) { return row.status != BOOSTER_STATUS::OPEN; });
  return open;
}

void GameManager::HandleBoosterOnboarding() {
  // A fresh unlock writes kNewBoosterUnlocked itself; returning here keeps that booster from going
  // straight on to OPEN in the same win.
  if (checkForBoosterUnlock() || !Prefs().HasKey(flow_keys::kNewBoosterUnlocked)) return;
  incrementBoosterStatus(Prefs().GetInt(flow_keys::kNewBoosterUnlocked));
}

bool GameManager::checkForBoosterUnlock() {
  auto& inventory = Get<Boosters>();
  const int discoballs = Get<DataManager>().UserData().discoballs;
  const auto reached = std::ranges::find_if(inventory.GetBoosters(), [&](const GameBooster& row) {
    // Takes the first match in list order, one per call: boosters at 50 and 60, both reached at 70
    // discoballs, unlock over two wins.
    return row.status == BOOSTER_STATUS::LOCKED && row.unlock_at <= discoballs;
  });
  if (reached == inventory.GetBoosters().end() || !setNextGameIdForBooster(*reached)) return false;
  // Set only once a game has been found; otherwise the booster stays LOCKED and is tried again at
  // the next win.
  reached->status = BOOSTER_STATUS::ON_BOARDING;
  inventory.SaveSettings();
  return true;
}

bool GameManager::setNextGameIdForBooster(const GameBooster& booster) {
  std::vector<int> games = AvailableGameIds();
  std::erase_if(games, [&](int gameId) { return !DescriptionFor(booster, gameId); });
  if (games.empty()) return false;
  Prefs().SetInt(flow_keys::kNextBoosterGameId, Rng().Pick(games));
  Prefs().SetInt(flow_keys::kNewBoosterUnlocked, booster.id);
  return true;
}

}  // namespace mm
