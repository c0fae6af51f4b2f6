#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::flood {

// The version that data/levels/flood/game.json picks.
std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kFlood,
    .name = "Flood",
    .levels = {.folder = "data/levels/flood", .first = 0},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::flood
