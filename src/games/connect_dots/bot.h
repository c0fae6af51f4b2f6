#pragma once

#include "games/common/bot.h"
#include "games/connect_dots/rules/board.h"
#include "games/connect_dots/rules/goals.h"

namespace mm::connect_dots {

// Plays the chain that is worth most right now, without planning ahead and without boosters.
class ConnectDotsBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

// The cells to drag through; a square ends on a cell that it has passed. Empty on a dead board.
Cells ChooseChain(const Board& board, const Goals& goals, const Cells& charges, Random& random);

}  // namespace mm::connect_dots
