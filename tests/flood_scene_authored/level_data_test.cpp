/*
 * Checks how a level's data is read from JSON and judged fit to play. Problem() gives an empty
 * string for a level that can be played and otherwise a message naming the fault.
 */
#include "games/flood/scene_authored/levels/level_data.h"

#include <gtest/gtest.h>

#include "tests/flood_scene_authored/drawn_stage.h"

namespace mm::flood::scene_authored {
namespace {

TEST(SceneFloodLevelData, RefusesWhatWouldLeaveNoBoardOrNoMoves) {
  const struct {
    DuzuvOzaz_LevelData stage;
    const char* problem;
  } cases[] = {
      {Drawn({"r g"}, {}, 0), "moveCount 0 is not from 1 to 1000000"},
      {Drawn({}), "the board has no cells"},
      {Drawn({". ."}), "the board has no cells"},
      {Drawn({"r x"}), "the board has the unknown tile 'x' at (1, 0)"},
      {Drawn({"r g"}, {}, 5, {"! ."}), "the bomb mark at (0, 0) has no amount"},
      {Drawn({"r g"}, {}, 5, {". ."}, {{.tilePosition = {3, 0}, .bombAmount = 2}}),
       "the bomb at (3, 0) is off the board"},
  };
  for (const auto& [stage, problem] : cases) {
    EXPECT_EQ(stage.Problem(), problem);
  }
  // A start cell off the board, here (7, 7) on a board two cells wide, is no fault.
  EXPECT_EQ(Drawn({"r ?"}, {{7, 7}}).Problem(), "");
}

TEST(SceneFloodLevelData, ReadsAFileWithItsSecondStage) {
  const std::optional<DuzuvOzaz_LevelData> level = FromJson<DuzuvOzaz_LevelData>(R"({
    "moveCount": 4,
    "initialShape": [{"x": 1, "y": 0}],
    "currentLevel": {"board": ["r g", "b ."], "features": [[". !", ". ."]],
                     "bombs": [{"x": 1, "y": 1, "amount": 3}]},
    "levelWithin": {"moveCount": 2, "currentLevel": {"board": ["y p"]}}
  })");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Problem(), "");
  // Board cells count rows from the top, so the '!' is at (1, 0). The bomb's own y counts from the
  // bottom: in two rows, y 1 is the upper one.
  EXPECT_EQ(Board::FromTemplate(level->currentLevel).At({1, 0}).bomb.amount, 3);
  ASSERT_TRUE(level->levelWithin);
  EXPECT_EQ(level->levelWithin->moveCount, 2);

  DuzuvOzaz_LevelData broken = *level;
  // The fault lies one stage down, so its message comes back with the prefix.
  broken.levelWithin = std::make_shared<DuzuvOzaz_LevelData>(Drawn({"r"}, {}, 0));
  EXPECT_EQ(broken.Problem(), "its next stage: moveCount 0 is not from 1 to 1000000");
}

}  // namespace
}  // namespace mm::flood::scene_authored
