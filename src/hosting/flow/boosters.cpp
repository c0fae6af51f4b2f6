/*
 * Keeps the player's list of boosters in memory and stores it as one JSON value. SetBoosters saves
 * at once; edits made through FindBooster or GetBoosters are stored only when the caller runs
 * SaveSettings.
 */
#include "hosting/flow/boosters.h"

#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "platform/lists.h"

namespace mm {

void Boosters::LoadSettings() {
  game_boosters = LoadJsonOr<std::vector<GameBooster>>(*this, flow_keys::kGameBoosters);
}

void Boosters::SaveSettings() const { SaveJson(*this, flow_keys::kGameBoosters, game_boosters); }

void Boosters::SetBoosters(std::vector<GameBooster> boosters) {
  game_boosters = std::move(boosters);
  SaveSettings();
}

std::vector<UserBooster> Boosters::GetUserBoostersData() const {
  std::vector<UserBooster> held;
  for (const GameBooster& booster : game_boosters) {
    held.push_back({booster.id, booster.amount});
  }
  return held;
}

// Points into the vector, so don't keep it across SetBoosters or LoadSettings.
GameBooster* Boosters::FindBooster(int id) { return FindBy(game_boosters, id, &GameBooster::id); }

}  // namespace mm
