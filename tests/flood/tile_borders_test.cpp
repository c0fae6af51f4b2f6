/*
 * Checks which border pieces a tile draws, given flags that say which of its neighbours are
 * present. A side or corner with nothing around it uses an inner piece, while a neighbour nearby
 * can turn a piece outward or remove it.
 */
#include <gtest/gtest.h>

#include "games/flood/board/tile_borders.h"

namespace mm::flood {
namespace {

TEST(FloodTileBorders, ALoneTileIsRingedByItsInnerPieces) {
  const BorderPieces lone = RecalculateBorder({});
  EXPECT_TRUE(lone.innerUpperEdge && lone.innerLowerEdge && lone.innerLeftEdge &&
              lone.innerRightEdge);
  EXPECT_TRUE(lone.innerUpperLeftCorner && lone.innerUpperRightCorner &&
              lone.innerLowerLeftCorner && lone.innerLowerRightCorner);
  EXPECT_FALSE(lone.outerUpperEdge || lone.outerLowerEdge || lone.outerLeftEdge ||
               lone.outerRightEdge || lone.outerUpperLeftCorner || lone.outerUpperRightCorner ||
               lone.outerLowerLeftCorner || lone.outerLowerRightCorner);
}

TEST(FloodTileBorders, ADiagonalNeighbourTurnsItsCornerOutward) {
  const BorderPieces pieces = RecalculateBorder({.upperLeft = true});
  EXPECT_TRUE(pieces.outerUpperLeftCorner);
  EXPECT_FALSE(pieces.innerUpperLeftCorner);
  EXPECT_TRUE(pieces.innerUpperRightCorner && pieces.innerLowerLeftCorner &&
              pieces.innerLowerRightCorner);
  // The tiles directly above and to the left are still missing, so a diagonal neighbour changes
  // the corner alone and both edges stay inner.
  EXPECT_TRUE(pieces.innerUpperEdge && pieces.innerLeftEdge);
  EXPECT_FALSE(pieces.outerUpperEdge || pieces.outerLeftEdge);

  // A tile with one on its left and nothing above either: the top edge runs on outward.
  const BorderPieces step = RecalculateBorder({.left = true});
  EXPECT_TRUE(step.outerUpperEdge && step.outerLowerEdge);
  // The left edge lies against the neighbour, so no inner piece may be drawn between the two
  // tiles.
  EXPECT_FALSE(step.innerLeftEdge);
}

}  // namespace
}  // namespace mm::flood
