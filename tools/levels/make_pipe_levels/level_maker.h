#pragma once

#include <string>

#include "games/pipe_connect/levels/level_data.h"

namespace mm::pipe_connect {

// One entry of the plan from which the levels are made.
struct Recipe {
  // The name of one of the plan's shapes.
  std::string shape;
  int pairs = 0;
  // 0 takes the most direct of the boards tried, and 1 the one with the longest detours.
  float twist = 0;
  int spareMoves = 0;

  void Fields(JsonFields& f) {
    f("shape", shape);
    f("pairs", pairs);
    f("twist", twist);
    f("spareMoves", spareMoves);
  }
};

// The same for the same arguments; `level` counts from 1. Throws when the shape cannot be covered.
spawnLevel MakeLevel(int level, const Recipe& recipe, const GridDrawing& shape);
// The text of its file.
std::string LevelText(const spawnLevel& level);

}  // namespace mm::pipe_connect
