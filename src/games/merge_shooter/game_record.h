#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::merge_shooter {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kMergeShooter,
    .name = "MergeShooter",
    .levels = {"data/levels/merge_shooter"},
    .hud = {.introShowsGoals = true},
    .spaceRevive = SpaceRevive::Tiles,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::merge_shooter
