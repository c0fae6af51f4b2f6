#pragma once

#include <vector>

#include "games/column_drop/rules/grid.h"

namespace mm::column_drop {

// A block that fell from one cell to another.
struct Fall {
  Cell from;
  Cell to;
};

// Per column and row, how far each block falls, computed before any block moves.
using GapList = std::vector<std::vector<int>>;

// Blocks fall straight down their column onto holes, nailed blocks and the floor; a linked piece
// falls as one, by the least distance any of its cells can fall.
class Gravity {
 public:
  explicit Gravity(Grid& grid) : _grid(grid) {}

  int getTileAddAmount(Cell cell) const;
  GapList findHoleAmounts() const;
  // Lets every column fall; whether any block had a free cell below it.
  bool Run();
  const std::vector<Fall>& Falls() const { return _falls; }

 private:
  int FallDistance(Cell cell, std::vector<Cell>& computing) const;
  bool removedBlocks(int column, const GapList& gaps);
  bool moveBlockDown(int column, int nextIndex, int currentIndex, const GapList& gaps);
  void MoveBlock(Cell from, Cell to);

  Grid& _grid;
  std::vector<Fall> _falls;
};

}  // namespace mm::column_drop
