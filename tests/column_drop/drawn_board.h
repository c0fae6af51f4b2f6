#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/column_drop/levels/level_data.h"
#include "games/column_drop/rules/clearing.h"

namespace mm {
inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}
}  // namespace mm

namespace mm::column_drop {

// A board drawn with the symbols of the level files, top row first.
inline Grid DrawGrid(std::vector<std::string> board, LevelData level = {}) {
  level.moves = 1;
  level.board = std::move(board);
  EXPECT_EQ(level.Problem(), "");
  return Grid(level.Columns());
}

// The board drawn back in the same symbols, with '*' for a special or a joker.
inline std::vector<std::string> Drawing(const Grid& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.Rows(); ++y) {
    std::string row;
    for (int x = 0; x < grid.grid_size_x; ++x) {
      const Block& block = grid.At({x, y});
      if (block.isHole) {
        row += kHoleSymbol;
      } else if (!block.IsEmpty() && block.mode != MODE::SINGLE) {
        row += '*';
      } else {
        row += ColorSymbol(block.state);
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Places a block as a drop does and settles the board.
inline std::vector<Phase> DropAt(Grid& grid, Clearing& clearing, Cell cell, int state,
                                 MODE mode = MODE::SINGLE) {
  grid.At(cell).state = state;
  grid.At(cell).mode = mode;
  return clearing.checkCombos(cell);
}

}  // namespace mm::column_drop
