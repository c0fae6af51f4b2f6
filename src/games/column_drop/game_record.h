#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::column_drop {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kColumnDrop,
    .name = "ColumnDrop",
    .levels = {"data/levels/column_drop"},
    // The host fixes the difficulty by the player's own level; the end reports the one played.
    .wrap = {.start = ReportedLevel::Player, .end = ReportedLevel::Played},
    .endDelays = {.win = 1, .playOn = 0.3f},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::column_drop
