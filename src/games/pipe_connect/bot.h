#pragma once

#include "games/common/bot.h"

namespace mm::pipe_connect {

// Drags each pair along its stored solution, in the order that the tutorial asks for.
class PipeConnectBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::pipe_connect
