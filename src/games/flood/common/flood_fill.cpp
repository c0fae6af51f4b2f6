#include "games/flood/common/flood_fill.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

namespace mm::flood {
namespace {

// Cells still to judge, taken from the back: the steps go on in reverse so that the first step
// is judged first, as a recursive walk would.
void PushSteps(std::vector<Cell>& pending, Cell from, const StepOrder& order) {
  for (const Cell step : std::views::reverse(order)) {
    pending.push_back(from + step);
  }
}

}  // namespace

int FloodFrom(Cell start, const std::function<bool(Cell)>& joins,
              const std::function<void(Cell)>& join, const StepOrder& order) {
  int joined = 0;
  std::vector<Cell> pending{start};
  while (!pending.empty()) {
    const Cell cell = pending.back();
    pending.pop_back();
    if (!joins(cell)) continue;
    join(cell);
    ++joined;
    PushSteps(pending, cell, order);
  }
  return joined;
}

std::optional<int> BestBorderingColor(std::span<const Cell> shape, int shapeColor,
                                      const BorderingBoard& board, const StepOrder& order) {
  std::set<Cell> seen;
  // Colours in the order the walk meets them, with how many tiles of each.
  std::vector<std::pair<int, int>> tally;
  const auto count = [&](int color) {
    const auto entry = std::ranges::find(tally, color, &std::pair<int, int>::first);
    if (entry == tally.end()) {
      tally.emplace_back(color, 1);
    } else {
      ++entry->second;
    }
  };
  for (const Cell origin : shape) {
    std::vector<Cell> pending;
    PushSteps(pending, origin, order);
    while (!pending.empty()) {
      const Cell cell = pending.back();
      pending.pop_back();
      if (!board.isOpen(cell) || !seen.insert(cell).second) continue;
      if (board.inShape(cell)) {
        PushSteps(pending, cell, order);
      } else if (board.colorAt(cell) != shapeColor) {
        count(board.colorAt(cell));
      }
    }
  }
  if (tally.empty()) return std::nullopt;
  // max_element keeps the first of equals.
  return std::ranges::max_element(tally, {}, &std::pair<int, int>::second)->first;
}

}  // namespace mm::flood
