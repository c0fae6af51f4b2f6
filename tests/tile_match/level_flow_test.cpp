/*
 * Follows a level through its parts: a part is started, its finish tells whether another part or
 * the end comes next, and the reported numbers are read along the way. The flow is given a level
 * number counted from one and plays an index counted from zero.
 */
#include "games/matching/tile_match/levels/level_flow.h"

#include <gtest/gtest.h>

namespace mm::tile_match {
namespace {

const TutorialLevels kTutorials = {12, 20};

TEST(LevelFlow, AFirstLevelOfTwoPartsReportsEachAndEndsAfterTheSecond) {
  LevelFlow flow(1, 50, kTutorials);
  flow.StartPart(true);
  EXPECT_EQ(flow.levelIndex(), "0_0");
  EXPECT_TRUE(flow.IsTutorialLevel());
  EXPECT_TRUE(flow.WaitsForIntro());
  EXPECT_EQ(flow.ReportedStart(), 1);
  EXPECT_EQ(flow.Finish(true), LevelFlow::Next::NextPart);
  // The part is already finished, so a second finish moves nothing on.
  EXPECT_EQ(flow.Finish(true), LevelFlow::Next::Ignored);

  flow.StartPart(false);
  EXPECT_EQ(flow.levelIndex(), "0_1");
  EXPECT_FALSE(flow.WaitsForIntro());
  EXPECT_EQ(flow.ReportedStart(), 1);
  EXPECT_EQ(flow.Finish(true), LevelFlow::Next::EndLevel);
  EXPECT_EQ(flow.ReportedEnd(), 1);
}

TEST(LevelFlow, AWrappedLevelReportsThePlayersLevelAtTheStartAndItsLayoutAtTheEnd) {
  LevelFlow flow(53, 50, kTutorials);  // 0-based 52 plays index 13.
  flow.StartPart(false);
  EXPECT_EQ(flow.levelNumber(), 13);
  EXPECT_EQ(flow.ReportedStart(), 53);
  // The end reports the index played plus one, 13 + 1, not the player's 53.
  EXPECT_EQ(flow.ReportedEnd(), 14);
  EXPECT_FALSE(flow.IsTutorialLevel());
}

TEST(LevelFlow, ALostFirstPartEndsTheLevelAndARevivePlaysOn) {
  LevelFlow flow(1, 50, kTutorials);
  flow.StartPart(true);
  EXPECT_EQ(flow.Finish(false), LevelFlow::Next::EndLevel);
  // The revive takes the end back, so the same part can finish again, this time as a win.
  flow.Revive();
  EXPECT_FALSE(flow.Ended());
  EXPECT_EQ(flow.Finish(true), LevelFlow::Next::NextPart);
}

}  // namespace
}  // namespace mm::tile_match
