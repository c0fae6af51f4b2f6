/*
 * Builds pieces in one normal form, turns them and tests where they fit on a board. The
 * constructor passes its tiles through `ToCorner`, so a turned piece needs no extra shift and two
 * pieces with the same tiles compare equal. `FitsAt` tests a single origin, and
 * `CheckShapeCanbePlaced` repeats it over the board and the turns.
 */
#include "games/block_placement/template/shape.h"

#include <algorithm>

namespace mm::block_placement::Orvane {
namespace {

constexpr int kQuarterTurns = 4;

std::vector<Cell> ToCorner(std::vector<Cell> tiles) {
  // Taking the minimum of an empty range is undefined, so an empty piece leaves here.
  if (tiles.empty()) return tiles;
  // Column and row are minimised separately, so the corner cell itself may hold no tile, as with
  // (1, 0), (0, 1), (1, 1).
  const int left = std::ranges::min(tiles, {}, &Cell::x).x;
  const int top = std::ranges::min(tiles, {}, &Cell::y).y;
  for (Cell& tile : tiles)
    tile = tile - Cell{left, top};
  // A fixed order, by row and then column, makes the comparison of shapes independent of the order
  // in which tiles were listed.
  std::ranges::sort(tiles, [](Cell a, Cell b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
  return tiles;
}

}  // namespace

Shape::Shape(std::vector<Cell> tiles) : tiles_(ToCorner(std::move(tiles))) {}

Shape Shape::Rotated() const {
  std::vector<Cell> turned;
  // With rows growing downwards, a turn of −90° (clockwise) takes (x, y) to (−y, x).
  for (const Cell tile : tiles_)
    turned.push_back({-tile.y, tile.x});
  // The upright domino (0, 0), (0, 1) turns into (0, 0), (-1, 0), which the constructor shifts and
  // sorts into (0, 0), (1, 0).
  return Shape(std::move(turned));
}

Shape Shape::Rotated(int quarterTurns) const {
  Shape shape = *this;
  // The double remainder brings negative turns into 0 to 3: -1 becomes 3, and 5 becomes 1.
  for (int turn = 0; turn < (quarterTurns % kQuarterTurns + kQuarterTurns) % kQuarterTurns;
       ++turn) {
    shape = shape.Rotated();
  }
  return shape;
}

std::vector<Cell> Shape::CellsAt(Cell origin) const {
  std::vector<Cell> cells;
  for (const Cell tile : tiles_)
    cells.push_back(origin + tile);
  return cells;
}

bool FitsAt(const Board& board, const Shape& shape, Cell origin) {
  // `all_of` is true for an empty list, so without this a piece with no tiles would fit
  // everywhere.
  if (shape.Tiles().empty()) return false;
  return std::ranges::all_of(shape.CellsAt(origin), [&](Cell cell) {
    // `Contains` has to come first, so that `At` is asked only about cells on the board.
    return board.Contains(cell) && board.At(cell).isAvailable();
  });
}

bool CheckShapeCanbePlaced(const Board& board, const Shape& shape, bool allowRotation) {
  const int turns = allowRotation ? kQuarterTurns : 1;
  for (int turn = 0; turn < turns; ++turn) {
    const Shape turned = shape.Rotated(turn);
    // Origins on the board are enough: a piece has tiles in its column 0 and row 0, so any other
    // origin would put one outside.
    for (int row = 0; row < board.Side(); ++row) {
      for (int column = 0; column < board.Side(); ++column) {
        if (FitsAt(board, turned, {column, row})) return true;
      }
    }
  }
  return false;
}

const std::vector<Shape>& StandardShapes() {
  // Positions matter here: `kFirstFallBack` and `kFallBackCount` select entries 1 to 3, so
  // inserting a shape ahead of them would change the fall-backs.
  static const std::vector<Shape> shapes{
      Shape({{0, 0}, {1, 0}, {2, 0}}),                          // 0: bar of three
      Shape({{0, 0}}),                                          // 1: single
      Shape({{0, 0}, {0, 1}}),                                  // 2: domino
      Shape({{0, 0}, {0, 1}, {1, 1}}),                          // 3: small corner
      Shape({{0, 0}, {1, 0}, {0, 1}, {1, 1}}),                  // 4: square of four
      Shape({{0, 0}, {1, 0}, {2, 0}, {3, 0}}),                  // 5: bar of four
      Shape({{0, 0}, {0, 1}, {0, 2}, {1, 2}}),                  // 6: L
      Shape({{0, 0}, {1, 0}, {2, 0}, {1, 1}}),                  // 7: T
      Shape({{0, 0}, {1, 0}, {1, 1}, {2, 1}}),                  // 8: S
      Shape({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),          // 9: bar of five
      Shape({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}),          // 10: big corner
      Shape({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}),  // 11: block of six
  };
  return shapes;
}

}  // namespace mm::block_placement::Orvane
