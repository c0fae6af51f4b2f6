/*
 * Drives the pipe rules cell by cell on the TwoPairs board, without a view. A drag begins on a
 * cell, feeds in the cells it passes and ends, and the end tells whether it cost a move. Red joins
 * {0, 0} and {3, 2}, blue {1, 0} and {3, 1}.
 */
#include "games/pipe_connect/rules/pipes.h"

#include <gtest/gtest.h>

#include "tests/pipe_connect/drawn_levels.h"

namespace mm::pipe_connect {
namespace {

using Step = Pipes::Step;

class PipeRules : public testing::Test {
 protected:
  // True when the drag costs a move.
  bool Drag(const Cells& cells) {
    pipes.Begin(cells.front());
    for (const Cell cell : cells) {
      pipes.movingTouchChecks(cell);
    }
    return pipes.End().costsMove;
  }

  // Declared before the pipes, which are built from it.
  const Board board{TwoPairs()};
  Pipes pipes{board};
};

TEST_F(PipeRules, GrowsOnlyIntoNeighboursThatAreNoStrangersHoles) {
  pipes.Begin({0, 0});
  // In turn: the cell itself, blue's hole, two cells that do not touch it, and one off the grid.
  for (const Cell refused : Cells{{0, 0}, {1, 0}, {1, 1}, {0, 2}, {-1, 0}}) {
    EXPECT_EQ(pipes.movingTouchChecks(refused), Step::None);
  }
  EXPECT_EQ(pipes.movingTouchChecks({0, 1}), Step::Grew);
  EXPECT_EQ(pipes.movingTouchChecks({1, 1}), Step::Grew);
  EXPECT_EQ(pipes.movingTouchChecks({0, 1}), Step::Shortened);
  EXPECT_EQ(pipes.PipeOf(kRed), (Cells{{0, 0}, {0, 1}}));
}

TEST_F(PipeRules, ACompletePipeStaysAsItIsUntilTheRelease) {
  Drag({{3, 1}, {2, 1}, {1, 1}, {1, 0}, {1, 1}});
  EXPECT_TRUE(pipes.checkIfConnectedOnPath(kBlue));
}

TEST_F(PipeRules, CrossingKeepsOnlyWhatLayBeforeTheCrossedCell) {
  Drag({{3, 1}, {2, 1}, {1, 1}, {1, 0}});
  pipes.Begin({0, 0});
  pipes.movingTouchChecks({0, 1});
  // The cut is reported when blue loses its join; the next blue cell comes from a pipe already
  // broken, and that step reads as Grew.
  EXPECT_EQ(pipes.movingTouchChecks({1, 1}), Step::CutAcross);
  EXPECT_EQ(pipes.PipeOf(kBlue), (Cells{{3, 1}, {2, 1}}));
  EXPECT_EQ(pipes.movingTouchChecks({2, 1}), Step::Grew);
  EXPECT_EQ(pipes.PipeOf(kBlue), (Cells{{3, 1}}));
}

TEST_F(PipeRules, GoingOnWithTheLastColourIsFreeUntilItIsJoined) {
  // The same colour may go on or step back free; starting at the hole again, coming back after
  // blue, and making the join cost a move each.
  EXPECT_TRUE(Drag({{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_FALSE(Drag({{0, 2}, {1, 2}}));
  EXPECT_FALSE(Drag({{1, 2}, {0, 2}}));
  EXPECT_TRUE(Drag({{0, 0}, {0, 1}})) << "started afresh";
  EXPECT_TRUE(Drag({{3, 1}, {2, 1}}));
  EXPECT_FALSE(Drag({{0, 1}})) << "unchanged";
  EXPECT_TRUE(Drag({{0, 1}, {0, 2}})) << "another colour came between";
  EXPECT_TRUE(Drag({{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST_F(PipeRules, TappingAJoinedPipeCostsAMoveAndTappingItsHoleErasesItFree) {
  Drag(board.getPathFromIndex(kRed));
  EXPECT_TRUE(Drag({{1, 2}}));
  EXPECT_TRUE(pipes.IsComplete(kRed));
  EXPECT_FALSE(Drag({{3, 2}}));
  EXPECT_EQ(pipes.PipeOf(kRed), (Cells{{3, 2}}));
}

TEST_F(PipeRules, HelpLaysAnotherRouteAgainFromItsOwnHoleAndCutsWhatIsInTheWay) {
  Drag({{3, 2}, {2, 2}, {2, 1}, {1, 1}, {0, 1}, {0, 0}});
  ASSERT_TRUE(pipes.IsComplete(kRed));
  EXPECT_EQ(pipes.findNextUnconnected(), kRed);

  // Blue cuts red back to its three cells from {3, 2}, so help lays the stored route backwards
  // from that hole and in turn cuts blue at {1, 2}.
  Drag({{1, 0}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_TRUE(pipes.helpConnect(kRed));
  EXPECT_EQ(pipes.PipeOf(kRed), (Cells{{3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_EQ(pipes.PipeOf(kBlue), (Cells{{1, 0}, {1, 1}}));
  EXPECT_EQ(pipes.findNextUnconnected(), kBlue);
}

}  // namespace
}  // namespace mm::pipe_connect
