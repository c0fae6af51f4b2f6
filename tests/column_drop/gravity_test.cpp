/*
 * Lets drawn boards fall with Gravity and compares them with the drawing expected afterwards, then
 * looks at what a drawing cannot show: the cells that linked partners name, the landing rows and
 * the test for an empty board. A single Run has to bring the whole board to rest.
 */
#include "games/column_drop/rules/gravity.h"

#include "drawn_board.h"

namespace mm::column_drop {
namespace {

using Rows = std::vector<std::string>;

struct FallCase {
  // Becomes part of the test's name, so it must be unique here and use only letters, digits and
  // underscores.
  const char* name;
  Rows before;
  Rows after;
  LevelData features;
};

void PrintTo(const FallCase& test, std::ostream* out) { *out << test.name; }

class ColumnDropGravityTest : public testing::TestWithParam<FallCase> {};

TEST_P(ColumnDropGravityTest, BlocksFallOntoFloorsHolesAndNails) {
  const FallCase& test = GetParam();
  Grid grid = DrawGrid(test.before, test.features);
  Gravity(grid).Run();
  EXPECT_EQ(Drawing(grid), test.after);
}

// In the fourth case the left half of the piece could fall one row and the right half three, so
// both fall one. In the last, the 2 under the right half can fall two rows, which limits the piece
// and the 1 on top of it to two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnDropGravityTest,
    testing::Values(
        FallCase{"onto_a_hole", {".", "1", ".", ".", "#"}, {".", ".", ".", "1", "#"}},
        FallCase{"stack_onto_the_floor", {".", "1", "2", ".", "."}, {".", ".", ".", "1", "2"}},
        FallCase{"nailed_holds_what_rests_on_it",
                 {".", "1", "2", ".", "."},
                 {".", "1", "2", ".", "."},
                 {.nails = {".", ".", "n", ".", "."}}},
        FallCase{"linked_piece_falls_by_its_least",
                 {"..", "XX", "..", "1.", "1."},
                 {"..", "..", "XX", "1.", "1."},
                 {.links = {{{0, 1}, {1, 1}}}}},
        FallCase{"block_on_a_piece_falls_as_far_as_the_piece",
                 {"..", "1.", "XX", ".2", "..", ".."},
                 {"..", "..", "..", "1.", "XX", ".2"},
                 {.links = {{{0, 2}, {1, 2}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two pieces that each rest on the other once asked for their distance for ever.
TEST(ColumnDropGravityGuard, InterlockedPiecesEndTheWalk) {
  Grid grid =
      DrawGrid({"..", "XX", "XX", "..", ".."}, {.links = {{{0, 1}, {1, 2}}, {{0, 2}, {1, 1}}}});
  // {0, 1} rests on {0, 2}, whose partner {1, 1} rests on {1, 2}, the partner of {0, 1}. The
  // circle counts as no fall, although two free rows lie below.
  EXPECT_EQ(Gravity(grid).getTileAddAmount({0, 1}), 0);
  Gravity(grid).Run();
  EXPECT_EQ(Drawing(grid), (Rows{"..", "XX", "XX", "..", ".."}));
}

TEST(ColumnDropGravityLinks, PartnersFollowTheFall) {
  Grid grid = DrawGrid({"..", "XX", "..", ".."}, {.links = {{{0, 1}, {1, 1}}}});
  Gravity(grid).Run();
  EXPECT_EQ(grid.At({0, 3}).linkedBlocks, (std::vector<Cell>{{1, 3}}));
  EXPECT_EQ(grid.At({1, 3}).linkedBlocks, (std::vector<Cell>{{0, 3}}));
  EXPECT_FALSE(grid.At({0, 1}).isLinked());
}

TEST(ColumnDropLandingRow, HolesShapeTheColumns) {
  // Holes on top, a hole between free cells, and a column whose free cells are all holes.
  Grid grid = DrawGrid({"#..", "#.#", ".#1", ".#2", ".1."});
  grid.recalculateGridCurY();
  // Each value is one past the landing row: column 2 gives 1, because the hole in row 1 shuts off
  // the free cell at its foot.
  EXPECT_EQ(grid.grid_cur_y, (std::vector<int>{5, 2, 1}));
  // Built without DrawGrid, which expects a sound level and so a free cell in the top row.
  Grid full(LevelData{.moves = 1, .board = {"#", "#", "1"}}.Columns());
  EXPECT_TRUE(full.hasNoOptions());
}

TEST(ColumnDropWinTest, RowZeroAndObstaclesDoNotCount) {
  EXPECT_TRUE(DrawGrid({"..", "XX"}).boardIsEmpty());
  EXPECT_FALSE(DrawGrid({"..", "X1"}).boardIsEmpty());
}

}  // namespace
}  // namespace mm::column_drop
