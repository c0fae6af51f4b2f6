#pragma once

#include "games/pipe_connect/rules/board.h"

namespace mm::pipe_connect {

// A shortest route from a pair's first hole to its second that avoids the other pairs' holes but
// ignores their pipes. Empty when there is none.
Cells FindPath_BFS(const Board& board, int pair);

}  // namespace mm::pipe_connect
