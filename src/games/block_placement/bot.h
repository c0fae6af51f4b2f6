#pragma once

#include "games/common/bot.h"

namespace mm::block_placement {

// Drags the offered piece to the place that it likes best as it sees the board: the most goal
// blocks cleared, then the most lines, then the snuggest fit. During the tutorial it drags the
// piece that the hand shows onto the marked cells.
class BlockPlacementBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::block_placement
