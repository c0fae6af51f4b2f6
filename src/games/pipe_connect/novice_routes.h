#pragma once

#include "games/pipe_connect/rules/pipes.h"

namespace mm {
class Random;
}

namespace mm::pipe_connect {

// The drag that a new player makes next, as the cells that it passes from a hole: it joins the
// pair whose free way is shortest, and once every pair is joined it pushes a pipe out into the
// gaps that it sees beside it. When a pipe walls a pair off, it first draws that pipe round another
// way, as a player backs out of a dead end, and only then cuts across. It never plans more than the
// drag in hand. Empty when it sees nothing to draw.
Cells ChooseNoviceRoute(const Board& board, const Pipes& pipes, Random& random);

}  // namespace mm::pipe_connect
