#pragma once

#include "games/connect_dots/rules/board.h"
#include "platform/random.h"

namespace mm::connect_dots {

// True when some two neighbours can be chained.
bool are_plays_available(const Board& board);

// One pass. Pinatas, holes, cameras and gift boxes stay where they are.
void ShuffleTiles(Board& board, Random& rng);

// Shuffles until there is a play. When the dots cannot be arranged to give one, a dot takes its
// neighbour's colour.
void ShuffleUntilPlayable(Board& board, Random& rng);

}  // namespace mm::connect_dots
