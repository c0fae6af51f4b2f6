#include "games/column_drop/rules/drop_choice.h"

#include "drawn_board.h"

namespace mm::column_drop {
namespace {

// Column 0 waits for a third 1. A 3, which clears nowhere, is as good anywhere to the novice; the
// expert, who sees the 1 coming next, keeps it off column 0.
TEST(ColumnDropChoice, OnlyTheExpertKeepsAGroupOpenForTheNextBlock) {
  const Grid grid = DrawGrid({"...", "...", "14.", "152"});
  const Preview three{.state = 3};
  const Preview one{.state = 1};
  EXPECT_EQ(BestColumns(grid, three), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(BestColumns(grid, three, one), (std::vector<int>{1, 2}));
  // A clear now beats one that the next block might make.
  EXPECT_EQ(BestColumns(grid, one, three), (std::vector<int>{0}));
}

}  // namespace
}  // namespace mm::column_drop
