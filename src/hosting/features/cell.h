#pragma once

#include <array>
#include <compare>

#include "platform/json.h"

namespace mm {

// A place on a board: the column from the left and the row from the bottom.
struct Cell {
  int x = 0;
  int y = 0;

  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
  auto operator<=>(const Cell&) const = default;

  void Fields(JsonFields& f) {
    f("x", x);
    f("y", y);
  }
};

// The steps to the four cells that share a side: up, down, left, right.
inline constexpr std::array<Cell, 4> kSideSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

}  // namespace mm
