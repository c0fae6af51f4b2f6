/*
 * Keeps one JSON record per game mode in the preferences, under a key built from the mode's name.
 */
#include "games/block_placement/template/progress_record.h"

#include <array>

#include "platform/preferences.h"

namespace mm::block_placement::Orvane {
namespace {

constexpr std::string_view kProgressKey = "gameProgress_";
// The order must follow the values of `GameMode`, which `NameOf` uses as indexes. The names are
// also part of the stored keys, so renaming one would cut off the games saved under it.
constexpr std::array<std::string_view, 5> kModeNames{"Tutorial", "Mode_6X6", "Mode_8X8", "Mode_9X9",
                                                     "Mode_12X12"};

}  // namespace

std::string_view NameOf(GameMode mode) { return kModeNames[static_cast<size_t>(mode)]; }

std::string ProgressKey(GameMode mode) {
  // `Mode_9X9` gives "gameProgress_Mode_9X9".
  return std::string(kProgressKey) + std::string(NameOf(mode));
}

std::optional<ProgressData> GameProgressTracker::GetGameProgress(GameMode mode) const {
  const std::string key = ProgressKey(mode);
  if (!preferences_.HasKey(key)) return std::nullopt;
  return FromJson<ProgressData>(preferences_.GetString(key));
}

void GameProgressTracker::SaveProgress(GameMode mode, const ProgressData& record) {
  preferences_.SetString(ProgressKey(mode), ToJson(record));
}

void GameProgressTracker::DeleteProgress(GameMode mode) {
  preferences_.DeleteKey(ProgressKey(mode));
}

}  // namespace mm::block_placement::Orvane
