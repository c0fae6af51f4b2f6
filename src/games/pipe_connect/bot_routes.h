#pragma once

#include <vector>

#include "games/pipe_connect/rules/board.h"

namespace mm::pipe_connect {

// A route for each pair, from its first hole to its second, that together fill every cell: found
// from what the board shows, its cells and its holes, as a player would. Empty when the search
// gives up.
std::vector<Cells> FindRoutes(const Board& board);

}  // namespace mm::pipe_connect
