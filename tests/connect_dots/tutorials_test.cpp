#include "games/connect_dots/tutorials/tutorials.h"

#include "games/connect_dots/views/dot_view.h"
#include "hosting/game_order.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

bool IsLifted(const Dot& dot) { return dot.view->EffectiveSortKey().order > game_order::kDim; }

struct GuidedLessonTest : RunningLevel, testing::WithParamInterface<int> {};

TEST_P(GuidedLessonTest, RefusesAShortChainAndEndsWithTheWholeOne) {
  Open(GetParam());
  const Cells path = Level().tutorials->Guided()->handPath;
  const int moves = Level().movesRemaining;
  app.Until("Hand");
  EXPECT_TRUE(IsLifted(At(path[0])));
  EXPECT_FALSE(Game().CanInteractBooster());

  Hold({{5, 5}, {5, 4}});
  EXPECT_TRUE(Level().chain.IsEmpty());
  Release();
  Drag({path.begin(), path.begin() + 4});
  app.Wait(2);
  EXPECT_EQ(Level().movesRemaining, moves);
  EXPECT_TRUE(app.Sees("Hand"));

  // The whole chain comes while the hand is waiting to start over.
  Drag({path[0], path[1]});
  Play(path);
  app.Wait(2);
  EXPECT_EQ(Level().movesRemaining, moves - 1);
  EXPECT_FALSE(app.Sees("Hand"));
  EXPECT_EQ(Count(IsLifted), 0);
  EXPECT_TRUE(IsWhole());
  EXPECT_TRUE(Game().CanInteractBooster());
}

INSTANTIATE_TEST_SUITE_P(Levels, GuidedLessonTest, testing::Values(1, 2, 3, 6));

struct SpotlightLessonTest : RunningLevel, testing::WithParamInterface<int> {
  size_t LiftedTiles() const { return std::ranges::count_if(Level().board.Tiles(), IsLifted); }
};

TEST_P(SpotlightLessonTest, LiftsItsTilesUntilItIsClosed) {
  Open(GetParam());
  EXPECT_GT(LiftedTiles(), 0u);
  app.Tap("TutorialClose");
  app.Wait(0.5f);
  EXPECT_EQ(LiftedTiles(), 0u);
  EXPECT_TRUE(Game().CanInteractBooster());
}

INSTANTIATE_TEST_SUITE_P(Levels, SpotlightLessonTest, testing::Values(12, 35, 55, 70));

using CoachTest = RunningLevel;

TEST_F(CoachTest, MarksASquareUpToTheFifthLevel) {
  for (const auto& [level, coached] : {std::pair(5, true), std::pair(8, false)}) {
    Open({.board = {"B R R", "Y R R"}, .level = level});
    EXPECT_EQ(app.Sees("SquareMark"), coached);
    EXPECT_EQ(app.Sees("\"Squares remove the color completely!\""), coached);
    app.Stop();
  }
}

TEST_F(CoachTest, ComesBackAfterACancelledBooster) {
  Open({.board = {"B R R", "Y R R"}, .level = 5});
  app.Tap("Booster1");
  app.Tap("CancelBooster");
  app.Wait(1);
  EXPECT_TRUE(app.Sees("SquareMark"));
}

}  // namespace
}  // namespace mm::connect_dots
