/*
 * Opens levels that have lessons and watches which dots are lifted above the dark, where the
 * speech bubble lies and when boosters are allowed. A guided lesson holds on until the whole chain
 * shown by the hand is played, while a spotlight lesson ends with its close button. The last tests
 * cover the coach that marks a square on the board. The levels and window sizes come in as test
 * parameters, so one body serves several lessons and screens.
 */
#include "games/connect_dots/tutorials/tutorials.h"

#include <fmt/format.h>

#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "hosting/game_order.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

// The effective order includes what a dot's view inherits from its parents, so a lift further up
// counts as well.
bool IsLifted(const DotView& view) { return view.EffectiveSortKey().order > game_order::kDim; }

struct GuidedLessonTest : RunningLevel, testing::WithParamInterface<int> {};

TEST_P(GuidedLessonTest, RefusesAShortChainAndEndsWithTheWholeOne) {
  Open(GetParam());
  // Kept as a copy, because the path is still used while the lesson comes to its end.
  const Cells path = Level().tutorials->Guided()->handPath;
  const int moves = Level().movesRemaining;
  app.Until("Hand");
  EXPECT_TRUE(IsLifted(ViewOf(At(path[0]))));
  EXPECT_FALSE(Game().CanInteractBooster());

  Hold({{5, 5}, {5, 4}});
  EXPECT_TRUE(Level().chain.IsEmpty());
  Release();
  // Four cells from the start of the path make a chain that is too short for the lesson: no move
  // is spent and the hand shows up again.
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
  EXPECT_EQ(Count([this](const Dot& dot) { return IsLifted(ViewOf(dot)); }), 0);
  EXPECT_TRUE(IsWhole());
  EXPECT_TRUE(Game().CanInteractBooster());
}

// A level listed here needs a guided lesson whose path has more than four cells, since the test
// plays the first four as the short chain.
INSTANTIATE_TEST_SUITE_P(Levels, GuidedLessonTest, testing::Values(1, 2, 3, 6));

struct SpotlightLessonTest : RunningLevel, testing::WithParamInterface<int> {
  size_t LiftedTiles() const {
    return std::ranges::count_if(Level().board.Tiles(),
                                 [this](const Dot& dot) { return IsLifted(ViewOf(dot)); });
  }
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

// The long link's lesson lifts the cells right under the top row; the camera's has a button.
struct LessonLayoutTest : RunningLevel, testing::WithParamInterface<Vec2i> {
  // The window size has to be known before a level opens, and the parameter can already be read
  // during construction.
  LessonLayoutTest() : RunningLevel({.windowSize = GetParam()}) {}

  // Until waits for the target and returns it, so nothing is measured before it is there.
  Rect Bounds(const std::string& target) { return app.Until(target).GlobalBounds(); }
  void ExpectClear(const Rect& rect, const std::string& target) {
    EXPECT_FALSE(rect.Overlaps(Bounds(target))) << "over " << target;
  }
};

TEST_P(LessonLayoutTest, KeepsTheBubbleAndItsButtonOffTheBarsAndTheLiftedDots) {
  for (const auto& [level, hasButton] : {std::pair(6, false), std::pair(12, true)}) {
    SCOPED_TRACE(level);
    Open(level);
    app.Until("SpeechBubble");
    app.Wait(1);
    const Rect bubble = Bounds("SpeechBubble");
    for (const std::string hud : {"GameGoalContainerManager", "GameMovesContainerManager"}) {
      ExpectClear(bubble, hud);
    }
    const BoardView& view = *Level().view;
    // The distance between two neighbouring cells gives the size of a dot on the screen at hand,
    // so no number is tied to one window.
    const float dotSide =
        glm::distance(view.GlobalPositionOf({0, 0}), view.GlobalPositionOf({1, 0}));
    for (const Dot& dot : Level().board.Tiles()) {
      const Rect body = Rect::Around(view.GlobalPositionOf(dot.location_on_map), Vec2(dotSide));
      // The cell is shrunk by a quarter of its side first: the bubble may reach into the margin
      // around a lifted dot but not over its body.
      if (IsLifted(ViewOf(dot))) EXPECT_FALSE(bubble.Overlaps(body.Grown(-dotSide / 4)));
    }
    EXPECT_EQ(app.Sees("TutorialClose"), hasButton);
    if (hasButton) {
      const Rect button = Bounds("TutorialClose");
      for (const std::string booster : {"Booster1", "Booster2", "Booster3"}) {
        ExpectClear(button, booster);
      }
      EXPECT_LT(button.max.y, view.GlobalBottom());
    }
    app.Stop();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonLayoutTest,
                         testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{720, 960}),
                         [](const auto& screen) {
                           // Test names may hold only letters, digits and underscores, so a window
                           // becomes, for example, 540x960.
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

using CoachTest = RunningLevel;

TEST_F(CoachTest, MarksASquareUpToTheFifthLevel) {
  // The board has the same red square both times, so only the level number can make the
  // difference.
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
