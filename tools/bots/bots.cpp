/*
 * Picks the bot by the game's id and hands its ownership to the caller; an id without a case gives
 * null, which callers must expect.
 */
#include "hosting/records/game_id.h"
#include "tools/bots/bot.h"
#include "tools/bots/connect_dots_bot.h"
#include "tools/bots/pipe_connect_bot.h"

namespace mm {

std::unique_ptr<Bot> MakeBot(int gameId) {
  switch (gameId) {
    case game_id::kPipeConnect:
      return std::make_unique<pipe_connect::PipeConnectBot>();
    case game_id::kConnectDots:
      return std::make_unique<connect_dots::ConnectDotsBot>();
    default:
      return nullptr;
  }
}

}  // namespace mm
