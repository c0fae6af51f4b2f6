#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::block_placement {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kBlockPlacement,
    .name = "BlockPlacement",
    .levels = {"data/levels/block_placement"},
    // The host hears the level that plays, at its start and at its end.
    .wrap = {.start = ReportedLevel::Played},
    // A win lets its last clears be seen before the host hears it; a loss is heard at once.
    .endDelays = {.win = 0.4f},
    .spaceRevive = SpaceRevive::Tiles,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::block_placement
