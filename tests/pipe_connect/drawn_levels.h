#pragma once

#include <ostream>

#include "games/pipe_connect/levels/level_data.h"

namespace mm {

inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace mm

namespace mm::pipe_connect {

inline constexpr int kRed = 0, kBlue = 1;

inline spawnLevel Drawn(GridDrawing colors, GridDrawing directions, int moves = 10) {
  return {.moveCount = moves, .currLevel = Layout{std::move(colors), std::move(directions)}};
}

// Red's solution goes round the left and the top; both pairs also have routes that leave gaps.
inline spawnLevel TwoPairs(int moves = 10) {
  return Drawn({"r r r R",  //
                "r b b B",  //
                "R B . ."},
               {"> > > .",  //
                "^ > > .",  //
                "^ ^ . ."},
               moves);
}

// Joining both pairs straight leaves the two cells at the top right empty.
inline spawnLevel WithDetour(int moves = 10) {
  return Drawn({"R B b",  //
                "r b b",  //
                "R B ."},
               {". . <",  //
                "^ > ^",  //
                "^ ^ ."},
               moves);
}

}  // namespace mm::pipe_connect
