#include "games/pipe_connect/game_record.h"

#include "games/pipe_connect/bot.h"
#include "games/pipe_connect/global_script.h"

namespace mm::pipe_connect {

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<GlobalScript>(); }

std::unique_ptr<Bot> MakeBot() { return std::make_unique<PipeConnectBot>(); }

}  // namespace mm::pipe_connect
