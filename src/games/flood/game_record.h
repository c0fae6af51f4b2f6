#pragma once

#include "games/common/game_record.h"
#include "games/flood/version_key.h"
#include "hosting/records/game_id.h"

namespace mm::flood {

// The scene and the bot of the version that data/levels/flood/game.json picks.
std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
// Those of a given version.
std::unique_ptr<GameRoot> MakeGame(FloodVersion version);
std::unique_ptr<Bot> MakeBot(FloodVersion version);
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kFlood,
    .name = "Flood",
    .levels = {.folder = "data/levels/flood", .first = 0},
    .makeGame = static_cast<std::unique_ptr<GameRoot> (*)()>(&MakeGame),
    .makeBot = static_cast<std::unique_ptr<Bot> (*)()>(&MakeBot),
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::flood
