#include "games/column_drop/rules/drop_choice.h"

#include <algorithm>
#include <limits>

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
// Above any score that the next drop can add.
constexpr int kNowWeight = 4 * kWinScore;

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

// Drops `block` into the column and lets the board settle; what the drop was worth.
int DropAndScore(Grid& grid, int column, Preview block) {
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

// The best that one drop of `block` is worth on the board; none when no column takes it.
std::optional<int> BestScore(Grid& grid, Preview block) {
  std::optional<int> best;
  for (int column = 0; column < grid.grid_size_x; ++column) {
    if (!grid.AcceptsDrop(column)) continue;
    Grid board = grid;
    best = std::max(best.value_or(0), DropAndScore(board, column, block));
  }
  return best;
}

// What a drop of `block` is worth. The best drop of `next` after it, when one is given, only
// decides between drops that are worth the same now: a clear in hand beats one in prospect.
int ScoreOf(Grid grid, int column, Preview block, std::optional<Preview> next) {
  const int score = DropAndScore(grid, column, block);
  if (!next) return score;
  if (grid.boardIsEmpty()) return score * kNowWeight;
  // A drop that leaves no column for the next block loses the level.
  const std::optional<int> after = BestScore(grid, *next);
  return after ? score * kNowWeight + *after : std::numeric_limits<int>::min() + 1;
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

std::vector<int> BestColumns(const Grid& grid, Preview block, std::optional<Preview> next) {
  Grid board = grid;
  std::vector<int> best;
  int bestScore = std::numeric_limits<int>::min();
  for (int column = 0; column < board.grid_size_x; ++column) {
    if (!board.AcceptsDrop(column)) continue;
    const int score = ScoreOf(board, column, block, next);
    if (score > bestScore) {
      best.clear();
      bestScore = score;
    }
    if (score == bestScore) best.push_back(column);
  }
  return best;
}

}  // namespace mm::column_drop
