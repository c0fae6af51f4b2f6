/*
 * Builds the scene and the two bots behind the record's function pointers, so that whoever
 * includes the record needs none of their headers.
 */
#include "games/pipe_connect/game_record.h"

#include "games/pipe_connect/bot.h"
#include "games/pipe_connect/game_scene.h"
#include "games/pipe_connect/novice_bot.h"

namespace mm::pipe_connect {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GameScene>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<PipeConnectBot>(); }

std::unique_ptr<Bot> MakeNoviceBot() { return std::make_unique<PipeConnectNoviceBot>(); }

}  // namespace mm::pipe_connect
