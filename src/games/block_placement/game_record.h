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
    .spaceRevive = SpaceRevive::Tiles,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::block_placement
