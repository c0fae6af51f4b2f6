/*
 * Builds the grid of one stage from a level's drawing and answers questions about it. The drawing
 * counts its rows from the bottom and may start anywhere, so the reading crops it to the painted
 * area and turns each column over. Columns are stored first and all have the same height, with
 * holes kept as empty entries. Size, HasTile, the two orders and Colors rest on that shape.
 */
#include "games/flood/scene_authored/rules/board.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace mm::flood::scene_authored {
namespace {

// The palette of a board that shows no listed sprite.
constexpr int ICON_COUNT = 5;

struct Bounds {
  Cell origin;
  Cell size;
};

// Needs at least one painted cell, since the scan starts from the first. Both corners belong to
// the area, hence the extra 1 in the size: columns 2 to 5 give 5 - 2 + 1 = 4.
Bounds PaintedBounds(const TileGrid<PaintedTile>& cells) {
  Cell low = cells.begin()->first;
  Cell high = low;
  for (const Cell cell : cells | std::views::keys) {
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
  }
  return {low, high - low + Cell{1, 1}};
}

// Looks for a feature with a bomb before it asks the layer for an amount, so a cell with other
// features alone gives 0, which the caller takes as no bomb.
int BombAmountAt(const GLDFeatureLayer<PaintedTile>& features, Cell cell) {
  for (const PaintedTile& feature : features.getDataAtPosition(cell)) {
    if (feature.hasBomb) return features.getBombAmountFromPosition(cell);
  }
  return 0;
}

}  // namespace

Board Board::FromTemplate(const LevelTemplate& level) {
  const TileGrid<PaintedTile> cells = level.Board();
  const GLDFeatureLayer<PaintedTile> features = level.Features();
  const auto [origin, size] = PaintedBounds(cells);

  Board board;
  for (int i = 0; i < size.x; ++i) {
    std::vector<std::optional<Tile>>& column = board._columns.emplace_back();
    // Up the drawing's rows, then turned over so that row 0 is the top.
    for (int j = 0; j < size.y; ++j) {
      const Cell cell = origin + Cell{i, j};
      const auto painted = cells.find(cell);
      if (painted == cells.end()) {
        // A hole still takes a place in the column, or the tiles above it would slip down a row
        // and the columns would differ in height.
        column.emplace_back();
        continue;
      }
      const int sprite = painted->second.sprite;
      const bool isListed = sprite >= 0 && sprite < kSpriteCount;
      // The search keeps each colour once. Since the column is turned over later, colours are met
      // from the bottom up within a column, and that sets the order of the palette.
      if (isListed && std::ranges::find(board._palette, sprite) == board._palette.end()) {
        board._palette.push_back(sprite);
      }
      // An unlisted sprite becomes colour 0 without adding 0 to the palette.
      Tile& tile = column.emplace_back(Tile{.tileIndex = isListed ? sprite : 0}).value();
      // Keeps the drawing's own coordinates, neither shifted by the origin nor turned over.
      tile.spawnPosition = cell;
      if (const int amount = BombAmountAt(features, cell); amount > 0) {
        tile.bomb = {.amount = amount, .start = amount};
      }
    }
    // In a drawing three rows high, the rows read as 0, 1, 2 end up as board rows 2, 1, 0.
    std::ranges::reverse(column);
  }
  if (board._palette.empty()) {
    board._palette.resize(ICON_COUNT);
    std::iota(board._palette.begin(), board._palette.end(), 0);
  }
  return board;
}

// The first column speaks for the height of all of them, so the board must have at least one
// column.
Cell Board::Size() const {
  return {static_cast<int>(_columns.size()), static_cast<int>(_columns.front().size())};
}

// The bounds are tested before the lookup, so callers may pass a neighbour that lies past an edge.
bool Board::HasTile(Cell cell) const {
  const Cell size = Size();
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
  return isInside && _columns[cell.x][cell.y].has_value();
}

// The front of this list is the top tile of the leftmost column that has one, which the turn rules
// use as their default start.
std::vector<Cell> Board::ColumnOrder() const {
  std::vector<Cell> order;
  for (int x = 0; x < Size().x; ++x) {
    for (int y = 0; y < Size().y; ++y) {
      if (HasTile({x, y})) order.push_back({x, y});
    }
  }
  return order;
}

std::vector<Cell> Board::RowOrder() const {
  std::vector<Cell> order;
  for (int y = 0; y < Size().y; ++y) {
    for (int x = 0; x < Size().x; ++x) {
      if (HasTile({x, y})) order.push_back({x, y});
    }
  }
  return order;
}

Board::Snapshot Board::Colors() const {
  Snapshot colors;
  for (const auto& column : _columns) {
    std::vector<int>& colorColumn = colors.emplace_back();
    // Holes get an entry as well, so that a snapshot is indexed by [x][y] just as the board is;
    // undo relies on this.
    for (const std::optional<Tile>& tile : column) {
      colorColumn.push_back(tile ? tile->tileIndex : kHoleColor);
    }
  }
  return colors;
}

}  // namespace mm::flood::scene_authored
