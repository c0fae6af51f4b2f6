/*
 * Searches the board breadth first from a pair's first hole, noting for each cell reached the one
 * it was reached from. On arrival at the second hole, those notes are followed backwards and
 * reversed into a route.
 */
#include "games/pipe_connect/rules/route_search.h"

#include <algorithm>
#include <map>
#include <queue>

namespace mm::pipe_connect {
namespace {

// Cell order, which decides between routes of one length.
constexpr std::array<Cell, 4> kNeighbourSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

Cells getNeighbours(const Board& board, Cell curr, int pair) {
  Cells open;
  for (const Cell step : kNeighbourSteps) {
    const Cell next = curr + step;
    if (board.HasTile(next) && board.HoleAt(next).value_or(pair) == pair) open.push_back(next);
  }
  return open;
}

Cells BacktrackToPath(const std::map<Cell, Cell>& previousTile, Cell start, Cell end) {
  Cells path{end};
  while (path.back() != start) {
    // The start is noted as its own predecessor, so the walk has to stop there.
    path.push_back(previousTile.at(path.back()));
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace

Cells FindPath_BFS(const Board& board, int pair) {
  const auto [start, end] = board.findMatchingHole(pair);
  std::map<Cell, Cell> previousTile{{start, start}};
  std::queue<Cell> queue({start});
  for (; !queue.empty(); queue.pop()) {
    const Cell cell = queue.front();
    // Cells leave the queue in order of distance, so the first arrival is a shortest one.
    if (cell == end) return BacktrackToPath(previousTile, start, end);
    for (const Cell next : getNeighbours(board, cell, pair)) {
      // Only the first note for a cell is kept, so it is queued once and the search ends.
      if (previousTile.emplace(next, cell).second) queue.push(next);
    }
  }
  return {};
}

}  // namespace mm::pipe_connect
