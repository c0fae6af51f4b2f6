/*
 * Settles the board in two stages: it measures a fall distance for every block that is not nailed,
 * then moves the blocks column by column, from the bottom up. A linked piece can span columns, so
 * measuring comes first; once one column had moved, the rest of the piece could get a different
 * distance. Each move is recorded for the caller, and the grid's drop heights are recomputed after
 * each stack.
 */
#include "games/column_drop/rules/gravity.h"

#include <algorithm>
#include <climits>

#include "platform/lists.h"

namespace mm::column_drop {

int Gravity::getTileAddAmount(Cell cell) const {
  std::vector<Cell> computing;
  return FallDistance(cell, computing);
}

// `computing` holds the cells of every linked piece whose distance is being worked out, so that
// two pieces that rest on each other end the walk instead of asking each other for ever.
int Gravity::FallDistance(Cell cell, std::vector<Cell>& computing) const {
  std::vector<Cell> group = _grid.At(cell).linkedBlocks;
  group.push_back(cell);
  computing.insert(computing.end(), group.begin(), group.end());
  const auto isComputed = [&](Cell other) { return Has(computing, other); };

  int shortest = INT_MAX;
  // Each member counts the free cells below it down to a hole, a nailed block or the floor. Loose
  // blocks are passed over because they fall too: free, loose, free gives 2. Another linked piece
  // ends the count and adds its own distance, unless that is still being worked out.
  for (const Cell member : group) {
    if (!_grid.Contains(member)) continue;
    int sum = 0;
    for (Cell below = {member.x, member.y + 1}; _grid.Contains(below); ++below.y) {
      const Block& block = _grid.At(below);
      if (block.IsEmpty()) {
        if (block.isHole) break;
        ++sum;
      } else if (block.isLinked() && !Has(group, below)) {
        if (!isComputed(below)) sum += FallDistance(below, computing);
        break;
      } else if (block.nails) {
        break;
      }
    }
    shortest = std::min(shortest, sum);
  }
  return shortest == INT_MAX ? 0 : shortest;
}

GapList Gravity::findHoleAmounts() const {
  GapList gaps(_grid.grid_size_x, std::vector<int>(_grid.Rows(), 0));
  for (const Cell cell : _grid.Cells()) {
    const Block& block = _grid.At(cell);
    if (!block.IsEmpty() && !block.nails) gaps[cell.x][cell.y] = getTileAddAmount(cell);
  }
  return gaps;
}

bool Gravity::Run() {
  _falls.clear();
  _grid.prev_add_cur_y = _grid.add_cur_y;
  std::ranges::fill(_grid.add_cur_y, 0);
  const GapList gaps = findHoleAmounts();
  bool attempted = false;
  for (int x = 0; x < _grid.grid_size_x; ++x) {
    attempted |= removedBlocks(x, gaps);
  }
  return attempted;
}

bool Gravity::removedBlocks(int column, const GapList& gaps) {
  int& freeCells = _grid.grid_cur_y[column];
  freeCells = std::min(freeCells, _grid.grid_size_y[column]);
  std::vector<int> rows;
  for (int y = 0; y < _grid.Rows(); ++y) {
    if (!_grid.At({column, y}).IsEmpty()) rows.push_back(y);
  }
  bool attempted = false;
  // The bottom block first, so that each stack falls onto what has landed below it.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    int below = 0;
    while (_grid.Contains({column, *row + below + 1}) &&
           _grid.At({column, *row + below + 1}).IsEmpty()) {
      ++below;
    }
    if (below == 0) continue;
    // Holes count as empty here, so a block that then stays put can still be reported as an
    // attempt.
    attempted = true;
    moveBlockDown(column, *row + below, *row, gaps);
  }
  return attempted;
}

bool Gravity::moveBlockDown(int column, int nextIndex, int currentIndex, const GapList& gaps) {
  const int freeCells = nextIndex - currentIndex;
  int target = nextIndex;
  bool moved = false;
  for (int row = currentIndex; row >= 0; --row) {
    const Cell from{column, row};
    const Block& block = _grid.At(from);
    if (block.IsEmpty()) break;
    const int shortfall = freeCells - gaps[column][row];
    if (!block.isLinked()) {
      _grid.add_cur_y[column] += shortfall;
    } else if (shortfall >= 1) {
      _grid.add_cur_y[column] += shortfall;
      _grid.columnGaps[column] += shortfall;
    }
    // `target` steps up with `row`, so the landing is the row plus the block's own gap: row 2 with
    // three free cells and a gap of 1 gives 5 - 2 = 3. A block that cannot move ends the loop,
    // since those above rest on it.
    const int landing = target - shortfall;
    if (landing <= row || landing < 1) break;
    MoveBlock(from, {column, landing});
    moved = true;
    --target;
  }
  _grid.recalculateGridCurY();
  return moved;
}

void Gravity::MoveBlock(Cell from, Cell to) {
  Block moving = _grid.At(from);
  // Links are stored as positions, so the partners' lists must follow the move.
  for (const Cell partner : moving.linkedBlocks) {
    if (Block* other = _grid.getBlock(partner)) std::ranges::replace(other->linkedBlocks, from, to);
  }
  Block& landing = _grid.At(to);
  // The hole flag belongs to the cell, so neither end of the move passes it on.
  const bool isHole = landing.isHole;
  landing = std::move(moving);
  landing.isHole = isHole;
  landing.checked_match = false;

  Block& left = _grid.At(from);
  const bool leftHole = left.isHole;
  left = Block{};
  left.isHole = leftHole;
  left.fallAmount = -1;
  _falls.push_back({from, to});
}

}  // namespace mm::column_drop
