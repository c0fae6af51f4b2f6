#pragma once

#include "hosting/features/cell.h"

namespace mm::flood {

// Which of the eight cells around a tile hold tiles, marked or not.
struct TileNeighbours {
  bool upper = false, lower = false, left = false, right = false;
  bool upperLeft = false, upperRight = false, lowerLeft = false, lowerRight = false;
};

// The pieces of a tile's outline that show: inner pieces trace the board's edge round the tile,
// outer ones round the corners where the board turns in beside it.
struct BorderPieces {
  bool innerUpperEdge = false, innerLowerEdge = false, innerLeftEdge = false,
       innerRightEdge = false;
  bool outerUpperEdge = false, outerLowerEdge = false, outerLeftEdge = false,
       outerRightEdge = false;
  bool innerUpperLeftCorner = false, innerUpperRightCorner = false;
  bool innerLowerLeftCorner = false, innerLowerRightCorner = false;
  bool outerUpperLeftCorner = false, outerUpperRightCorner = false;
  bool outerLowerLeftCorner = false, outerLowerRightCorner = false;
};

BorderPieces RecalculateBorder(const TileNeighbours& has);

}  // namespace mm::flood
