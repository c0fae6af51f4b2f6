#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::connect_dots {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kConnectDots,
    .name = "ConnectDots",
    .levels = {"data/levels/connect_dots"},
    .hud = {.introShowsGoals = true},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::connect_dots
