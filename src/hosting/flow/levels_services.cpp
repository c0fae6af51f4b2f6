/*
 * Holds the table of level difficulties and reward multipliers, and answers from it what a play's
 * difficulty is and what its rewards are multiplied by. The stored table is loaded first, and a
 * download replaces it only if it says something. The difficulty found for a play is kept in
 * `_currentLevelSettings`, so that a random draw is made once and the reward agrees with the
 * difficulty given earlier.
 */
#include "hosting/flow/levels_services.h"

#include <algorithm>

#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/settings/app_version_manager.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr const char* kFallbackVersion = "2.01.130";
// Both shares are bounds on one draw from 0 to 1, and the second includes the first: the lowest
// tenth is hard, the next tenth very hard.
constexpr float kHardShare = 0.1f;
constexpr float kHardOrVeryHardShare = 0.2f;

std::string TableUrl(const std::string& version) {
  return ContentUrl("/quarbles/assets/games_data/fail_rates/levels_" + version + ".json");
}

// A win that paid nothing would stall the player, and a huge one would end the game at once.
bool IsSound(const DifficultyMultiplier& multiplier) {
  constexpr int kLargestMultiplier = 100;
  return multiplier.LevelValue >= 1 && multiplier.LevelValue <= kLargestMultiplier;
}

// Any JSON object reads as a table; one that says nothing must not replace the stored one.
bool IsUsable(const std::optional<LevelsSystem>& table) {
  return table && !(table->LevelsDifficulties.empty() && table->DifficultyMultipliers.empty());
}

}  // namespace

void LevelsServices::OnCreate() {
  _levelsSystem = LoadJsonOr<LevelsSystem>(*this, flow_keys::kLevelsSystem);
  // Not awaited: until the download ends, questions are answered from the stored table.
  UpdateLevelsSystemData();
}

Task<> LevelsServices::UpdateLevelsSystemData() {
  auto& http = Get<AsyncHttpClient>();
  const std::string version = AppVersionManager::GetAppVersion(*this);
  auto table = co_await http.Get<LevelsSystem>(TableUrl(version), {}, true);
  // The table is named after the app's version. If that one cannot be had or is empty, the table
  // of the fallback version is tried.
  if (!IsUsable(table))
    table = co_await http.Get<LevelsSystem>(TableUrl(kFallbackVersion), {}, true);
  // When neither download is usable, the loaded table stays and is saved back unchanged.
  if (IsUsable(table)) _levelsSystem = std::move(*table);
  SaveJson(*this, flow_keys::kLevelsSystem, _levelsSystem);
}

LEVEL_DIFFICULTY LevelsServices::GetCurrentLevelDifficulty(int gameId, int gldLevel, int playId) {
  const auto& cached = _currentLevelSettings;
  // `gldLevel` is not part of the key: a later board of the same play keeps the first board's
  // difficulty.
  if (cached && cached->PlayId == playId && cached->GameId == gameId) return cached->Difficulty;
  return GetNewLevelDifficulty(gameId, gldLevel, playId);
}

LEVEL_DIFFICULTY LevelsServices::GetNewLevelDifficulty(int gameId, int gldLevel, int playId) {
  const LEVEL_DIFFICULTY difficulty = gldLevel == CONSTS::AUTO_GENERATED_LEVEL
                                          ? GenerateRandomDifficulty()
                                          : GetDifficultyFromGldLevelData(gameId, gldLevel);
  // One slot only: a question about another play or game replaces the answer kept here.
  _currentLevelSettings = {playId, gameId, difficulty};
  return difficulty;
}

LEVEL_DIFFICULTY LevelsServices::GetDifficultyFromGldLevelData(int gameId, int gldLevel) const {
  const auto& games = _levelsSystem.LevelsDifficulties;
  const auto game = std::ranges::find(games, gameId, &GldLevelData::GameId);
  // A game or a level that the table does not list counts as regular, so an empty table makes
  // every designed level regular.
  if (game == games.end()) return LEVEL_DIFFICULTY::REGULAR;
  const auto level = std::ranges::find(game->data, gldLevel, &GldLevelData::LevelDifficulty::Level);
  return level == game->data.end() ? LEVEL_DIFFICULTY::REGULAR : level->difficulty;
}

LEVEL_DIFFICULTY LevelsServices::GenerateRandomDifficulty() const {
  const float draw = Rng().Value();
  // A draw of 0.25 is regular, 0.15 very hard and 0.05 hard. Both comparisons are strict, so a
  // draw equal to a bound falls to the harder-to-reach side below it.
  if (draw > kHardOrVeryHardShare) return LEVEL_DIFFICULTY::REGULAR;
  return draw > kHardShare ? LEVEL_DIFFICULTY::VERY_HARD : LEVEL_DIFFICULTY::HARD;
}

int LevelsServices::GetLevelDifficultyRewardAmount(int gameId, int gldLevel, int playId) {
  const auto& multipliers = _levelsSystem.DifficultyMultipliers;
  const auto found =
      std::ranges::find(multipliers, GetCurrentLevelDifficulty(gameId, gldLevel, playId),
                        &DifficultyMultiplier::LevelDifficulty);
  // A difficulty without a multiplier, or with one out of range, pays the plain reward: 3 gives 3,
  // but 0 and 250 both give 1.
  return found != multipliers.end() && IsSound(*found) ? found->LevelValue : 1;
}

}  // namespace mm
