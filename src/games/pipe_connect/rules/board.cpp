/*
 * Turns a level into the fixed facts that the rules ask about. A stored tile map brings its cells,
 * holes and solutions; otherwise a square is laid out from numbers, and its pairs have no
 * solution. Both ways fill the same fields, and a pair's place in the list is its number.
 */
#include "games/pipe_connect/rules/board.h"

#include <algorithm>

#include "platform/lists.h"

namespace mm::pipe_connect {
namespace {

// Follows the directions from a hole. Empty unless they lead to the other hole of its colour.
Cells getPositionsList(const TileGrid<PipeConnect_TileBase>& tileGrid, Cell startPos) {
  const PipeConnect_TileBase& start = tileGrid.at(startPos);
  Cells path{startPos};
  // Fifty cells between the holes take 51 steps, the last onto the hole, hence the `<=`. The bound
  // also ends directions that run in a circle.
  for (int step = 0; step <= Board::kMaxCellsBetweenHoles; ++step) {
    const Cell next = path.back() + getDirection(tileGrid.at(path.back()).nextPathDirection);
    if (!tileGrid.contains(next)) return {};
    path.push_back(next);
    const PipeConnect_TileBase& tile = tileGrid.at(next);
    if (tile.isBase) return tile.pathId == start.pathId && next != startPos ? path : Cells();
  }
  return {};
}

}  // namespace

Board::Board(const spawnLevel& level) {
  if (level.currLevel) {
    placeFromTileMap(level.currLevel->Tiles());
  } else {
    PlaceSquare(level);
  }
}

void Board::placeFromTileMap(const TileGrid<PipeConnect_TileBase>& tileGrid) {
  for (const auto& [cell, tile] : tileGrid) {
    _tiles.insert(cell);
    _size = {std::max(_size.x, cell.x + 1), std::max(_size.y, cell.y + 1)};
    if (!tile.isBase) continue;

    const auto known = std::ranges::find(_pairs, tile.pathId, &Pair::colorIndex);
    if (known == _pairs.end()) {
      // The first hole met stands for both until the second turns up, and the solution starts from
      // it.
      _pairs.push_back({tile.pathId, {cell, cell}, getPositionsList(tileGrid, cell)});
    } else {
      known->holes.back() = cell;
    }
  }
}

void Board::PlaceSquare(const spawnLevel& level) {
  const int side = level.gridSize;
  const auto cellOf = [side](int number) { return Cell{number / side, number % side}; };
  _size = {side, side};
  for (int number = 0; number < side * side; ++number) {
    // Skipped tiles are numbered from 1, hole positions from 0. With a side of 5, position 7 is
    // column 1, row 2.
    if (!Has(level.skipTiles, number + 1)) _tiles.insert(cellOf(number));
  }
  for (const spawnHoles& pair : level.holes) {
    const auto [first, second] = std::minmax(pair.position1, pair.position2);
    _pairs.push_back({getHolesLength(), {cellOf(first), cellOf(second)}, {}});
  }
}

std::optional<int> Board::HoleAt(Cell cell) const {
  for (int pair = 0; pair < getHolesLength(); ++pair) {
    if (Has(_pairs[pair].holes, cell)) return pair;
  }
  return std::nullopt;
}

}  // namespace mm::pipe_connect
