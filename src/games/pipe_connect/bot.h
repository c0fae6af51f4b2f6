#pragma once

#include "games/common/bot.h"
#include "games/pipe_connect/rules/board.h"

namespace mm::pipe_connect {

// Works out a route for every pair from the cells and holes on the board, and drags the pairs
// along them in turn, as the tutorial asks.
class PipeConnectBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  std::vector<Cells> _routes;
  bool _hasSearched = false;
};

}  // namespace mm::pipe_connect
