#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::flood::scene_authored {

// The levels of this version of the flood game, which the flood game's record opens when its
// data file picks this version.
inline constexpr LevelList kLevels{"data/levels/flood/scene_authored"};

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

// What the road of one level knows of this version. The registry holds the flood game's record,
// which names these levels as its other version's.
inline constexpr GameRecord kRecord{
    .id = game_id::kFlood,
    .name = "Flood",
    .levels = kLevels,
    // The stage that follows a won one starts with the number of the level that it plays.
    .wrap = {.nextBoardStart = ReportedLevel::Played},
    .endDelays = {.win = 1, .loss = 1, .nextBoard = 1},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::flood::scene_authored
