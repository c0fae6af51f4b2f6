#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::pipe_connect {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

inline constexpr GameRecord kRecord{
    .id = game_id::kPipeConnect,
    .name = "PipeConnect",
    .levels = {"data/levels/pipe_connect"},
    // The host hears the end once the frame that decided it is over.
    .endDelays = {.frames = 1},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::pipe_connect
