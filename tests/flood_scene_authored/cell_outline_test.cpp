/*
 * Joins the outlines of small sets of cells and checks which pieces end up drawn. Cells are joined
 * one at a time, and joining one can also change the pieces of its neighbours, so the result is
 * read only after all have been joined. Rows count downward here: the cell above (1, 1) is (1, 0).
 */
#include "games/common/cell_outline.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace mm::flood::scene_authored {
namespace {

using enum OutlinePiece;
using Pieces = std::set<OutlinePiece>;

// The outlines of every tile of `tiles` (rows from the top), drawn as the board and the shape are.
std::map<Cell, OutlinePieces> Outline(const std::set<Cell>& tiles, bool onlyMarked) {
  // Entries are made on first use, also for a neighbour not yet joined. A map keeps references to
  // its entries valid while it grows, so several cells can be held at once.
  std::map<Cell, OutlinePieces> outlines;
  for (const Cell cell : tiles) {
    JoinOutline(
        cell, onlyMarked, [&](Cell c) { return tiles.contains(c); },
        [&](Cell c) -> OutlinePieces& { return outlines[c]; });
  }
  return outlines;
}

Pieces DrawnPieces(const OutlinePieces& pieces) {
  Pieces drawn;
  // Relies on the pieces being numbered from 0 without gaps.
  for (int k = 0; k < kOutlinePieceCount; ++k) {
    if (pieces.Draws(static_cast<OutlinePiece>(k))) drawn.insert(static_cast<OutlinePiece>(k));
  }
  return drawn;
}

const Pieces kBox{border_top,      border_bot,       border_left,     border_right,
                  border_top_left, border_top_right, border_bot_left, border_bot_right};

TEST(SceneFloodOutline, ALoneTileIsBoxedAndNeighboursCloseTheEdgeAcrossTheirJoin) {
  EXPECT_EQ(DrawnPieces(Outline({{0, 0}}, false).at({0, 0})), kBox);

  const auto pair = Outline({{0, 0}, {1, 0}}, false);
  // The side facing the neighbour has no border or corners; the two pieces ending in _r carry the
  // top and bottom edges across the join instead.
  EXPECT_EQ(DrawnPieces(pair.at({0, 0})),
            (Pieces{border_top, border_bot, border_left, border_top_left, border_bot_left,
                    border_top_r, border_bot_r}));
  EXPECT_EQ(DrawnPieces(pair.at({1, 0})),
            (Pieces{border_top, border_bot, border_right, border_top_right, border_bot_right,
                    border_top_l, border_bot_l}));
}

TEST(SceneFloodOutline, AnInnerCornerFillsTheBendAndSwitchesOffWhatItCovers) {
  // (1, 1) has a top whose left is a tile, while its own left is a hole.
  const auto bend = Outline({{0, 0}, {1, 0}, {1, 1}}, false);
  const Pieces below = DrawnPieces(bend.at({1, 1}));
  EXPECT_TRUE(below.contains(border_top_left_inv));
  EXPECT_FALSE(below.contains(border_left_t));
  // The inner corner of (1, 1) covers the lower link from (0, 0) to (1, 0), so that link is
  // switched off in the entry of (0, 0), a cell that (1, 1) touches only diagonally.
  EXPECT_TRUE(bend.at({0, 0}).switchedOff.test(static_cast<size_t>(border_bot_r)));
  EXPECT_FALSE(DrawnPieces(bend.at({0, 0})).contains(border_bot_r));
}

TEST(SceneFloodOutline, TheShapesOutlineNeverLinksAcrossAHole) {
  // (1, 0) between the two cells is missing, so each must be boxed as if it were alone.
  const auto shape = Outline({{0, 0}, {2, 0}}, true);
  for (const Cell cell : {Cell{0, 0}, Cell{2, 0}}) {
    EXPECT_EQ(DrawnPieces(shape.at(cell)), kBox);
  }
  const auto joined = Outline({{0, 0}, {1, 0}}, true);
  EXPECT_FALSE(DrawnPieces(joined.at({0, 0})).contains(border_right));
  EXPECT_TRUE(joined.at({0, 0}).switchedOff.none()) << "the shape's outline switches nothing off";
}

}  // namespace
}  // namespace mm::flood::scene_authored
