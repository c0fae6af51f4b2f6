/*
 * Describes the game as one compile-time constant. The factories are declared ahead of it because
 * it stores their addresses, which spares those who read the record the headers of the scene and
 * bots.
 */
#pragma once

#include "games/common/game_record.h"
#include "games/connect_dots/levels/level_table.h"
#include "hosting/records/game_id.h"

namespace mm::connect_dots {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kConnectDots,
    .name = "ConnectDots",
    .levels = {"data/levels/connect_dots"},
    .wrap = {.skipped = kIntroductions, .start = ReportedLevel::Played},
    .endDelays = {.win = 0.5f},
    .hud = {.introShowsGoals = true},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::connect_dots
