#include "tools/bots/bot.h"

namespace mm {

std::unique_ptr<Bot> MakeBot(int gameId) {
  switch (gameId) {
    default:
      return nullptr;
  }
}

}  // namespace mm
