#include "games/column_drop/rules/drop_choice.h"

#include "games/column_drop/rules/clearing.h"
#include "platform/random.h"

namespace mm::column_drop {
namespace {

constexpr int kLineGroup = 4;
constexpr int kCrossGroup = 5;
constexpr int kUprightChance = 50;
constexpr int kWinScore = 1000;
// A cleared block counts for more than a neighbour of the same colour, which only promises one.
constexpr int kClearedScore = 10;

int CountBlocks(const Grid& grid) {
  int count = 0;
  for (const Cell cell : grid.Cells()) {
    count += grid.At(cell).IsEmpty() ? 0 : 1;
  }
  return count;
}

int SameNeighbours(const Grid& grid, Cell cell, int state) {
  int same = 0;
  for (const Cell side : {Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}}) {
    const Block* block = grid.getBlock(cell + side);
    same += block && block->state == state && !block->HasGlass() ? 1 : 0;
  }
  return same;
}

int ScoreOf(Grid grid, int column, Preview block) {
  const Cell landing{column, grid.grid_cur_y[column] - 1};
  const int neighbours = SameNeighbours(grid, landing, block.state);
  grid.At(landing).state = block.state;
  grid.At(landing).mode = block.mode;
  const int before = CountBlocks(grid);
  Clearing(grid).checkCombos(landing);
  const int cleared = before - CountBlocks(grid);
  return cleared * kClearedScore + (cleared == 0 ? neighbours : 0) +
         (grid.boardIsEmpty() ? kWinScore : 0);
}

}  // namespace

std::optional<MODE> SpecialOf(int amount, bool acrossOnly, Random& random) {
  if (amount == kCrossGroup) return MODE::ALL_DIR;
  if (amount > kCrossGroup) return MODE::BOMB;
  if (amount != kLineGroup) return std::nullopt;
  // A draw from 0 to 99 above 49 stands the clearer upright.
  const bool upright = random.Range(0, 100) >= kUprightChance;
  return upright && !acrossOnly ? MODE::VERTICAL : MODE::HORIZONTAL;
}

std::vector<int> BestColumns(const Grid& grid, Preview block) {
  Grid board = grid;
  std::vector<int> best;
  int bestScore = -1;
  for (int column = 0; column < board.grid_size_x; ++column) {
    if (!board.AcceptsDrop(column)) continue;
    const int score = ScoreOf(board, column, block);
    if (score > bestScore) {
      best.clear();
      bestScore = score;
    }
    if (score == bestScore) best.push_back(column);
  }
  return best;
}

}  // namespace mm::column_drop
