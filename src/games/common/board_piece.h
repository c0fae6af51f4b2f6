#pragma once

#include <set>

#include "hosting/features/cell.h"

namespace mm {

// The parts of a board's outline that one cell shows.
struct BoardPiece {
  // The middle of each side; the ends of the sides, side first; the corners that bend round the
  // cell; and the corners that bend away from it, towards a diagonal neighbour.
  enum class EnumDirection {
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    LeftTop,
    LeftBottom,
    RightTop,
    RightBottom,
    TopLeftCorner,
    TopRightCorner,
    BottomLeftCorner,
    BottomRightCorner,
    BottomRightExternalCorner,
    TopLeftExternalCorner,
    TopRightExternalCorner,
    BottomLeftExternalCorner,
  };

  std::set<EnumDirection> activeDirections;
};

BoardPiece PieceOf(Cell cell, const std::set<Cell>& board);
// True when all eight neighbours belong to the board.
bool IsInterior(Cell cell, const std::set<Cell>& board);

}  // namespace mm
