/*
 * Checks how touches grow, shrink and close a chain, and what a finished chain then collects.
 * Boards are drawn with the top row first, so {0, 0} is the bottom left dot and y grows upward.
 * The tests feed cells to the chain through Touch and read back either its own list or the
 * Selection built from it. Dots carry chain state too, so a board and its chain have to be renewed
 * or cleared together.
 */
#include "games/connect_dots/rules/goals.h"
#include "games/connect_dots/rules/selection.h"
#include "tests/connect_dots/drawn_board.h"

namespace mm::connect_dots {
namespace {

using enum ChainStep::Kind;
using ChainTest = DrawnBoard;

TEST_F(ChainTest, FollowsOneColourThroughSidesAndStraightJumps) {
  const struct {
    const char* what;
    Cells touched;
    Cells chained;
  } cases[] = {
      {"a side", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
      {"another colour", {{1, 0}, {1, 1}}, {{1, 0}}},
      {"a diagonal", {{1, 0}, {0, 1}}, {{1, 0}}},
      {"a jump along a row", {{0, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
      {"a jump down a column", {{0, 2}, {0, 0}}, {{0, 2}, {0, 1}, {0, 0}}},
      {"a jump over another colour", {{1, 0}, {1, 2}}, {{1, 0}}},
      {"a jump over a hole", {{2, 0}, {2, 2}}, {{2, 0}}},
      {"a jump of three", {{0, 0}, {3, 0}}, {{0, 0}}},
      {"a pinata", {{3, 0}, {3, 1}}, {{3, 0}}},
      {"a step back", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
  };
  for (const auto& test : cases) {
    // Draw also replaces the chain, so no case starts with dots left from the one before.
    Draw({"R R R B",  //
          "R B . *",  //
          "R R R R"});
    Touch(test.touched);
    EXPECT_EQ(Chained(), test.chained) << test.what;
  }
}

TEST_F(ChainTest, AClosedSquareCanOnlyBeReopened) {
  Draw({"R R R",  //
        "R R R"});
  EXPECT_EQ(Touch({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}), Closed);
  EXPECT_TRUE(At({1, 0}).isMultiLink);
  // Six cells are touched but five dots are listed: the dot that closes the square is not added a
  // second time.
  EXPECT_EQ(chain.DotList().size(), 5u);
  EXPECT_EQ(Touch({{0, 1}, {0, 0}, {2, 0}}), Ignored);
  EXPECT_TRUE(chain.is_selected_square());

  // {1, 1} came just before the closing dot, so touching it takes off only the closing link and
  // {1, 0} stays in the chain.
  EXPECT_EQ(Touch({{1, 1}}), SteppedBack);
  EXPECT_FALSE(chain.is_selected_square());
  EXPECT_TRUE(At({1, 0}).currentState);
  EXPECT_FALSE(At({1, 0}).isMultiLink);
}

TEST_F(ChainTest, AMulticolorDotJoinsAnyColourButBridgesNone) {
  Draw({"R @ B",  //
        "Y R @"});
  // The borrowed colour stays Red: B at {2, 1} is refused after the multicolor dot, while R at {1,
  // 0} still joins.
  Touch({{0, 1}, {1, 1}, {2, 1}, {1, 0}});
  EXPECT_EQ(Chained(), (Cells{{0, 1}, {1, 1}, {1, 0}}));
  // The multicolor dot counts twice, once as the Red it borrowed and once as itself, so three dots
  // give 3 and 1.
  EXPECT_EQ(ChangeGoalsForAllCollectedTiles(chain.selected_dots()),
            (Goals{{Red, 3}, {Multicolor, 1}}));

  chain.Clear();
  EXPECT_TRUE(At({1, 1}).Is(Multicolor));
  Touch({{1, 1}, {2, 1}});
  EXPECT_EQ(chain.HandleMultiColorMatching(), Blue);
}

TEST_F(ChainTest, AMulticolorDotThatHasBorrowedNothingCountsOnceMore) {
  Draw({"R @"});
  EXPECT_EQ(ChangeGoalsForAllCollectedTiles(board.AllDots()), (Goals{{Red, 1}, {Multicolor, 2}}));
}

TEST_F(ChainTest, ASquareTakesItsWholeColourAndItsMulticolorDots) {
  Draw({"R R B R",  //
        "@ R B @"});
  Touch({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // One Reach closes the square here, where Touch would reach the dot twice.
  chain.Reach(board, At({0, 0}));
  // The dot that opens and closes the square reads as Multicolor again, so match_index cannot
  // simply be taken from it.
  ASSERT_TRUE(At({0, 0}).Is(Multicolor));

  const Selection selection = SelectChain(board, chain);
  // {3, 1} is outside the square but Red, so it goes too; the multicolor dot at {3, 0} has no part
  // in the chain and stays.
  EXPECT_EQ(selection.now_empty_dots, (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 1}}));
  EXPECT_EQ(selection.match_index, Red);
  EXPECT_TRUE(selection.dont_spawn_from_same_index);
  EXPECT_EQ(selection.ComboAmount(), 4);
}

TEST_F(ChainTest, OnlyTheLoopOfAChainEnclosesDots) {
  Draw({"B B B R R R",  //
        "B B B R Y R",  //
        "B B R R R R",  //
        "B G R B B B",  //
        "R R R B B B"});
  // The tail from {0, 0} to {2, 2} bends around G at {1, 1}, which must not count as enclosed.
  // Only the ring that starts and ends at {3, 2} does, with Y at {4, 3} inside.
  Touch({{0, 0}, {2, 0}, {2, 2}, {3, 2}, {5, 2}, {5, 4}, {3, 4}, {3, 2}});
  EXPECT_EQ(CellsOf(SelectChain(board, chain).dotList2Rockets), (Cells{{4, 3}}));
}

}  // namespace
}  // namespace mm::connect_dots
