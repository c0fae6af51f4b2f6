/*
 * Checks the rules and the drawing of a pipe board without starting the app. Small levels are
 * drawn as text, top row first, made into a board and asked for their holes, stored solutions,
 * shortest routes and faults. Cells count from the lower left with y growing upwards, so the last
 * painted row is y = 0. A stored solution that does not lead from a hole to its partner reads as
 * an empty path.
 */
#include <gtest/gtest.h>

#include "games/pipe_connect/rules/route_search.h"
#include "games/pipe_connect/views/tile_art.h"
#include "tests/pipe_connect/drawn_levels.h"

namespace mm::pipe_connect {
namespace {

constexpr Cell kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

Cells SolutionOfRow(const std::string& colors, const std::string& directions) {
  return Board(Drawn({colors}, {directions})).getPathFromIndex(0);
}

TEST(PipeBoard, NumbersPairsInCellOrderWithinThePaintedBounds) {
  // The gaps at the left and below are trimmed away, so the K row becomes y = 0 and its pair gets
  // number 0.
  const Board board(Drawn({". B b B", ". K k K", ". . . ."}, {". > > .", ". > > .", ". . . ."}));
  EXPECT_EQ(board.Size(), (Cell{3, 2}));
  ASSERT_EQ(board.getHolesLength(), 2);
  EXPECT_EQ(board.ColorOf(0), 7);
  EXPECT_EQ(board.ColorOf(1), 1);
  EXPECT_EQ(board.getPathFromIndex(1), (Cells{{0, 1}, {1, 1}, {2, 1}}));
}

TEST(PipeBoard, KeepsOnlySolutionsThatReachTheOtherHoleInTime) {
  const auto longRow = [](size_t between) {
    return SolutionOfRow("R" + std::string(between, 'r') + "R", std::string(between + 2, '>'));
  };
  EXPECT_EQ(longRow(0).size(), 2u);
  // Fifty cells between the holes make a path of 52, the longest that is kept; with one more the
  // whole path is dropped, not cut short.
  EXPECT_EQ(longRow(50).size(), 52u);
  EXPECT_TRUE(longRow(51).empty());
  EXPECT_TRUE(SolutionOfRow("Rr.R", ">>..").empty()) << "into a gap";
  EXPECT_TRUE(SolutionOfRow("RrR", ">^.").empty()) << "off the grid";
  EXPECT_TRUE(SolutionOfRow("RrR", "><.").empty()) << "back to its start";
  EXPECT_TRUE(SolutionOfRow("RBBR", ">>..").empty()) << "into another colour's hole";
}

TEST(PipeBoard, BuildsASquareWithoutALayout) {
  // Skipped tiles count from one and hole positions from zero, both up each column: tile 2 is {0,
  // 1}, position 8 is {2, 2}.
  const auto level = FromJson<spawnLevel>(
      R"({"gridSize": 3, "moveCount": 4, "skipTiles": [2], "holes": [{"position1": 8, "position2": 0}]})");
  ASSERT_EQ(level.value().Problem(), "");
  const Board board(*level);
  EXPECT_EQ(board.Tiles().size(), 8u);
  EXPECT_FALSE(board.HasTile({0, 1}));
  EXPECT_EQ(board.findMatchingHole(0), (std::array<Cell, 2>{{{0, 0}, {2, 2}}}));
  EXPECT_TRUE(board.getPathFromIndex(0).empty());
}

TEST(PipeBoard, RefusesLevelsThatCannotBePlayed) {
  const std::pair<const char*, spawnLevel> cases[] = {
      {"a lone hole", Drawn({"R r r"}, {"> > ."})},
      {"no holes", Drawn({"r r r"}, {"> > ."})},
      {"an unknown colour", Drawn({"R x R"}, {"> > ."})},
      {"short directions", Drawn({"R r R"}, {"> >"})},
      {"an unknown direction", Drawn({"R r R"}, {"> r ."})},
      {"no moves", Drawn({"R r R"}, {"> > ."}, 0)},
      {"moves that would overflow", Drawn({"R r R"}, {"> > ."}, 2'000'000'000)},
      {"a hole off the square", {.holes = {{0, 9}}, .gridSize = 3, .moveCount = 1}},
      {"a hole left out", {.holes = {{0, 1}}, .skipTiles = {2}, .gridSize = 3, .moveCount = 1}},
  };
  for (const auto& [what, level] : cases) {
    EXPECT_NE(level.Problem(), "") << what;
  }
}

TEST(PipeRoute, TakesTheFirstShortestWayRoundGapsAndOtherHoles) {
  const auto route = [](GridDrawing colors) {
    return FindPath_BFS(Board(Drawn(std::move(colors), {"...", "...", "..."})), 0);
  };
  // Six routes of five cells tie here; the one that goes up before it goes right wins.
  EXPECT_EQ(route({"rrR", "rrr", "Rrr"}), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(route({"B.R", "rrr", "RrB"}), (Cells{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}));
  EXPECT_TRUE(route({"BrR", "r.r", "RrB"}).empty());
}

TEST(PipeArt, TurnsEachPieceTowardsItsNeighbours) {
  // The two cells are steps, into the piece and out of it; a zero step out marks the pipe's end.
  // Up then right and left then down both join the bottom and right sides, hence the same 270.
  const std::tuple<Cell, Cell, PipePiece> cases[] = {
      {kUp, {}, {Slot::End, 0}},
      {kLeft, {}, {Slot::End, 90}},
      {kRight, kRight, {Slot::Straight, 180}},
      {kUp, kUp, {Slot::Straight, 270}},
      {kDown, kRight, {Slot::Corner, 0}},
      {kRight, kUp, {Slot::Corner, 90}},
      {kUp, kLeft, {Slot::Corner, 180}},
      {kUp, kRight, {Slot::Corner, 270}},
      {kLeft, kDown, {Slot::Corner, 270}},
  };
  for (const auto& [previous, next, piece] : cases) {
    EXPECT_EQ(PieceFor(previous, next), piece) << piece.rotation;
  }
  EXPECT_EQ(JoinedHoleFor(kRight), Slot::HoleLeft);
  EXPECT_EQ(JoinedHoleFor(kDown), Slot::HoleTop);
}

}  // namespace
}  // namespace mm::pipe_connect
