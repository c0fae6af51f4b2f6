#pragma once

#include <vector>

#include "games/block_placement/template/board.h"

namespace mm::block_placement::Orvane {

// A piece's tiles as cells relative to its top-left corner; (x = column, y = row).
class Shape {
 public:
  Shape() = default;
  explicit Shape(std::vector<Cell> tiles);

  const std::vector<Cell>& Tiles() const { return tiles_; }
  // The piece turned by −90°, moved back to the top-left corner.
  Shape Rotated() const;
  Shape Rotated(int quarterTurns) const;
  // The cells the piece covers with its corner on `origin`.
  std::vector<Cell> CellsAt(Cell origin) const;

  bool operator==(const Shape&) const = default;

 private:
  std::vector<Cell> tiles_;
};

// True when every tile lands on a different free cell of the board.
bool FitsAt(const Board& board, const Shape& shape, Cell origin);
// True when the piece fits anywhere; with `allowRotation`, in any of its four turns.
bool CheckShapeCanbePlaced(const Board& board, const Shape& shape, bool allowRotation);

// The standard shapes; entries 1 to 3 are the small fall-backs.
const std::vector<Shape>& StandardShapes();
inline constexpr int kFirstFallBack = 1;
inline constexpr int kFallBackCount = 3;

}  // namespace mm::block_placement::Orvane
