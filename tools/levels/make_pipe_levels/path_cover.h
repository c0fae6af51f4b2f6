#pragma once

#include <optional>
#include <set>
#include <vector>

#include "games/pipe_connect/rules/board.h"
#include "platform/random.h"

namespace mm::pipe_connect {

// Splits a board into `count` random paths of three cells or more. No path runs alongside itself,
// so none has a short cut through its own cells. Nothing when this attempt found no such split.
std::optional<std::vector<Cells>> CoverWithPaths(const std::set<Cell>& cells, int count,
                                                 Random& random);

}  // namespace mm::pipe_connect
