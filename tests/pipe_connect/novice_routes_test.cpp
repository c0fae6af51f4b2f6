#include "games/pipe_connect/novice_routes.h"

#include <gtest/gtest.h>

#include "platform/lists.h"
#include "platform/random.h"
#include "tests/pipe_connect/drawn_levels.h"

namespace mm::pipe_connect {
namespace {

// Blue joins straight across the middle; red goes round the top, or round the bottom.
spawnLevel RedRoundBlue() {
  return Drawn({"r r r r r",  //
                "R B b B R",  //
                "r r r r r"},
               {"> > > > v",  //
                "^ > > . .",  //
                ". . . . ."});
}

void Draw(Pipes& pipes, const Cells& route) {
  pipes.Begin(route.front());
  for (const Cell cell : route) {
    pipes.movingTouchChecks(cell);
  }
  pipes.End();
}

// Red, drawn down through the middle, walls blue off. A new player draws red round another way
// rather than cut across it with blue, which would leave red to cut back.
TEST(PipeNovice, DrawsThePipeThatWallsAPairOffRoundAnotherWay) {
  const Board board(RedRoundBlue());
  const Cell middle{2, 1};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Pipes pipes(board);
    Draw(pipes, {{0, 1}, {0, 2}, {1, 2}, {2, 2}, middle, {2, 0}, {3, 0}, {4, 0}, {4, 1}});
    ASSERT_TRUE(pipes.IsComplete(kRed));

    Random random(seed);
    const Cells route = ChooseNoviceRoute(board, pipes, random);
    ASSERT_FALSE(route.empty()) << seed;
    EXPECT_EQ(board.HoleAt(route.front()), kRed) << seed;
    EXPECT_EQ(board.HoleAt(route.back()), kRed) << seed;
    EXPECT_FALSE(Has(route, middle)) << seed;

    Draw(pipes, route);
    EXPECT_EQ(ChooseNoviceRoute(board, pipes, random), (Cells{{1, 1}, middle, {3, 1}})) << seed;
  }
}

}  // namespace
}  // namespace mm::pipe_connect
