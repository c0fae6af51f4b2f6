#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::tile_match {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kTileMatch,
    .name = "TileMatch",
    .levels = {"data/levels/tile_match"},
    .hud = {.introShowsGoals = true},
    .spaceRevive = SpaceRevive::Tray,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::tile_match
