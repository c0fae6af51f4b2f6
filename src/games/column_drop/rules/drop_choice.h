#pragma once

#include <optional>
#include <vector>

#include "games/column_drop/rules/preview_queue.h"

namespace mm {
class Random;
}

namespace mm::column_drop {

// The special that a group of `amount` blocks sends to a preview; none below four. A group of four
// gives a line clearer, upright or across by chance unless `acrossOnly`.
std::optional<MODE> SpecialOf(int amount, bool acrossOnly, Random& random);

// The columns where a drop of `block` clears the most. With `next`, the best drop of that block
// after it counts too; without, the choice looks at that drop alone, as a new player would.
// Empty when no column takes a drop.
std::vector<int> BestColumns(const Grid& grid, Preview block,
                             std::optional<Preview> next = std::nullopt);

}  // namespace mm::column_drop
