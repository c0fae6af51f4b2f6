#pragma once

#include <array>

#include "games/common/game_record.h"
#include "games/flood/scene_authored/game_record.h"
#include "games/flood/version_key.h"
#include "hosting/records/game_id.h"

namespace mm::flood {

// The levels that bring in features; the cycle past the end of the list passes over them.
inline constexpr std::array kFeatureLevels{15, 30, 50};

// The feature-based version, which plays unless data/levels/flood/game.json picks the other.
std::unique_ptr<GameRoot> MakeGame();
// The version that the game's data file picks.
std::unique_ptr<GameRoot> MakeChosenVersion(const AssetStore& assets);
// Bots that play whichever version runs.
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kFlood,
    .name = "Flood",
    .levels = {.folder = "data/levels/flood", .first = 0},
    // Past the end of the list the levels that bring in features are passed over, and the host
    // hears the number of the file that plays at the start and at the end.
    .wrap = {.skipped = kFeatureLevels, .start = ReportedLevel::Played},
    .endDelays = {.win = 1, .loss = 1},
    .makeGame = &MakeGame,
    .makeChosenVersion = &MakeChosenVersion,
    .otherVersion = {.levels = scene_authored::kLevels,
                     .pickerPath = kVersionFile,
                     .pickerText = kSceneAuthoredVersionFile},
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::flood
