/*
 * Turns the eight neighbour flags into outline pieces, each by its own test and without any state.
 */
#include "games/flood/board/tile_borders.h"

namespace mm::flood {

// A lone tile shows the four inner edges and four inner corners. Where two tiles lie side by side
// under empty cells, only the right one has the outer upper edge, so the joint is drawn once.
BorderPieces RecalculateBorder(const TileNeighbours& has) {
  return {
      .innerUpperEdge = !has.upper,
      .innerLowerEdge = !has.lower,
      .innerLeftEdge = !has.left,
      .innerRightEdge = !has.right,
      .outerUpperEdge = !has.upper && !has.upperLeft && has.left,
      .outerLowerEdge = !has.lower && !has.lowerLeft && has.left,
      .outerLeftEdge = !has.left && !has.upperLeft && has.upper,
      .outerRightEdge = !has.right && !has.upperRight && has.upper,
      .innerUpperLeftCorner = !has.upper && !has.left && !has.upperLeft,
      .innerUpperRightCorner = !has.upper && !has.right && !has.upperRight,
      .innerLowerLeftCorner = !has.lower && !has.left && !has.lowerLeft,
      .innerLowerRightCorner = !has.lower && !has.right && !has.lowerRight,
      .outerUpperLeftCorner = has.upperLeft && !has.upper,
      .outerUpperRightCorner = has.upperRight && !has.upper,
      .outerLowerLeftCorner = has.lowerLeft && !has.lower,
      .outerLowerRightCorner = has.lowerRight && !has.lower,
  };
}

}  // namespace mm::flood
