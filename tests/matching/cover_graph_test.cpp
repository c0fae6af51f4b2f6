#include "games/matching/common/cover_graph.h"

#include <gtest/gtest.h>

#include "games/matching/common/topmost_pick.h"
#include "tests/matching/drawn_stack.h"

namespace mm::matching {
namespace {

const Vec2 kHalf{0.5f, 0.5f};

// A pyramid: four on the table, one across their joins, and one more on top of that.
DrawnStack Pyramid() {
  return DrawnStack({{{"ab",  //
                       "cd"}},
                     {{"e"}, kHalf},
                     {{"f"}, kHalf}});
}

TEST(CoverGraph, PiecesUnderOthersAreCoveredUntilAllHaveLeft) {
  DrawnStack stack = Pyramid();
  EXPECT_EQ(stack.Free(), "f");
  EXPECT_EQ(stack.board.CoverCount(stack['a']), 2);

  stack.board.TakeOff(stack['f']);
  EXPECT_EQ(stack.board.Update(), std::vector<int>{stack['e']});
  EXPECT_EQ(stack.Free(), "e");

  stack.board.TakeOff(stack['e']);
  stack.board.Update();
  EXPECT_EQ(stack.Free(), "abcd");

  // Brought back, a piece covers again what lies under it.
  stack.board.PutBack(stack['e']);
  stack.board.Update();
  EXPECT_EQ(stack.Free(), "e");
}

TEST(CoverGraph, NeighboursAndEdgesThatOnlyTouchDoNotCover) {
  // The upper piece lies across the join of a and b, two rows above c.
  DrawnStack stack({{{"ab", "..", "c."}}, {{"d"}, {0.5f, 2}}});
  EXPECT_EQ(stack.Free(), "cd");

  DrawnStack side({{{"abc"}}});
  EXPECT_EQ(side.Free(), "abc");
}

TEST(CoverGraph, UpdateReportsOnlyChangesAndNothingBeforeTheBoardMoves) {
  DrawnStack stack = Pyramid();
  EXPECT_TRUE(stack.board.Update().empty());

  // A shuffle that puts the top piece beside the stack frees what it covered and covers nothing.
  stack.board.Move(stack['f'], {10, 0.4f, 0});
  std::vector<int> changed = stack.board.Update();
  EXPECT_EQ(changed, std::vector<int>{stack['e']});
  EXPECT_EQ(stack.Free(), "ef");
}

TEST(TopmostPick, TheHighestOutlineTakesTheTapEvenWhenItIsCovered) {
  DrawnStack stack = Pyramid();
  const Vec2 join = stack.PlanOf('e');
  EXPECT_EQ(PickTopmost(stack.board, join), stack['f']);

  // Where e and a overlap and f is gone, e is hit: it lies above a.
  stack.board.TakeOff(stack['f']);
  const Vec2 overA = (stack.PlanOf('a') + join) / 2.f;
  EXPECT_EQ(PickTopmost(stack.board, overA), stack['e']);

  // A covered piece intercepts the tap on its bare corner, rather than letting it through.
  stack.board.PutBack(stack['f']);
  stack.board.Update();
  const Vec2 bareCornerOfA = stack.PlanOf('a') + Vec2(-0.3f, 0.2f);
  EXPECT_EQ(PickTopmost(stack.board, bareCornerOfA), stack['a']);
  EXPECT_FALSE(stack.board.IsFree(stack['a']));

  EXPECT_EQ(PickTopmost(stack.board, {-5, -5}), std::nullopt);
}

}  // namespace
}  // namespace mm::matching
