/*
 * Turns a part's played grids into one flat list of tiles, where a tile's id is its index in that
 * list. Each grid adds its tiles in a fixed order, with features folded in, and the layers and
 * edges refer to them by id. Draw orders come last, because they depend on the depth of the tiles
 * of all grids together.
 */
#include "games/matching/tile_match/rules/board_build.h"

#include <algorithm>

#include "games/matching/common/depth_order.h"
#include "games/matching/common/layered_layout.h"

namespace mm::tile_match {
namespace {

constexpr int kSortStep = 3;
// Level files may ask for up to four layers of glass; a tile shows at most two.
constexpr int kMostGlassShown = 2;

int GlassShown(int amount) { return std::min(amount, kMostGlassShown); }

// The cells of a grid in the order their tiles are made: from the lowest row up, each from the
// left.
std::vector<std::pair<Cell, TileCell>> InBuildOrder(const TileGrid<TileCell>& grid) {
  // Ids are handed out in this order, so sorting makes them independent of how the grid stores its
  // cells.
  std::vector<std::pair<Cell, TileCell>> cells(grid.begin(), grid.end());
  std::ranges::sort(cells, [](const auto& a, const auto& b) {
    return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
  });
  return cells;
}

BuiltTile MakeTile(const TileCell& cell, const GLDFeatureLayer<TileCell>& features, Cell at) {
  BuiltTile tile{.tileIndex = cell.tileIndex,
                 .isMystery = cell.isMystery,
                 .glassCount = GlassShown(cell.glassAmount)};
  // Features of several layers can fall on one cell, so a tile may get both a curtain and a bomb.
  // Without them it keeps `kNoCurtain` and `kNoBomb`.
  for (const TileCell& feature : features.getDataAtPosition(at)) {
    if (feature.hasCurtain) tile.curtainState = kCurtainClosed;
    if (feature.hasBomb && features.getBombAmountFromPosition(at) > 0) {
      tile.bombAmount = features.getBombAmountFromPosition(at);
    }
  }
  return tile;
}

// Keeps the first tile found on a tie.
void UpdateEdges(BuiltBoard& board, int id) {
  const auto position = [&](std::optional<int> other) { return board.tiles[*other].position; };
  const matching::Vec3 at = board.tiles[id].position;
  if (!board.leftMost || position(board.leftMost).x > at.x) board.leftMost = id;
  if (!board.rightMost || position(board.rightMost).x < at.x) board.rightMost = id;
  if (!board.topMost || position(board.topMost).z < at.z) board.topMost = id;
  if (!board.bottomMost || position(board.bottomMost).z > at.z) board.bottomMost = id;
}

void AddGrid(BuiltBoard& board, const TileGridData& grid) {
  const matching::LayoutPitch pitch;
  const matching::LayoutGrid placed{grid.layer, {grid.offsetX, grid.offsetY}};
  const GLDFeatureLayer<TileCell> features = grid.layout.Features();
  // Adds one layer at most, so a grid's layer may not exceed the number of layers so far, or the
  // index below runs past the end. Grids that share a layer add to the same list.
  if (grid.layer >= std::ssize(board.layers)) board.layers.emplace_back();
  for (const auto& [at, cell] : InBuildOrder(grid.layout.Board())) {
    BuiltTile tile = MakeTile(cell, features, at);
    tile.layer = grid.layer;
    tile.position = matching::CellPosition(pitch, placed, at.x, at.y);
    const int id = static_cast<int>(board.tiles.size());
    board.tiles.push_back(tile);
    board.layers[grid.layer].push_back(id);
    UpdateEdges(board, id);
  }
}

}  // namespace

std::vector<int> SortOrders(const std::vector<matching::Vec3>& positions) {
  std::vector<int> orders(positions.size());
  const std::vector<int> depth = matching::DepthOrder(positions);
  // `depth` lists ids by rank, and this turns it into an order for each id: a depth of 2, 0, 1
  // gives tile 2 order 0, tile 0 order 3 and tile 1 order 6.
  for (size_t i = 0; i < depth.size(); ++i)
    orders[depth[i]] = kSortStep * static_cast<int>(i);
  return orders;
}

BuiltBoard BuildBoard(const TilePart& part) {
  BuiltBoard board;
  for (const TileGridData* grid : part.Played())
    AddGrid(board, *grid);
  std::vector<matching::Vec3> positions;
  for (const BuiltTile& tile : board.tiles)
    positions.push_back(tile.position);
  const std::vector<int> orders = SortOrders(positions);
  for (size_t i = 0; i < orders.size(); ++i)
    board.tiles[i].sortOrder = orders[i];
  return board;
}

}  // namespace mm::tile_match
