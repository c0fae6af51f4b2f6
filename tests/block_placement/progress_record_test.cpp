/*
 * Saves progress through GameProgressTracker and reads it back from Preferences, where each game
 * mode has a record of its own. A record that cannot be read must look the same as one that was
 * never saved.
 */
#include <gtest/gtest.h>

#include "games/block_placement/template/progress_record.h"
#include "platform/preferences.h"

namespace mm::block_placement::Orvane {
namespace {

TEST(ProgressRecord, IsKeptPerModeUntilDeleted) {
  Preferences preferences;
  GameProgressTracker tracker(preferences);
  EXPECT_FALSE(tracker.HasGameProgress(GameMode::Mode_9X9));
  ProgressData record;
  record.gridData = {"True-g1,False-b2"};
  record.allBombInfo = {{.rowId = 2, .columnId = 3, .remainCounter = 4}};
  record.totalLinesCompleted = 7;
  tracker.SaveProgress(GameMode::Mode_9X9, record);
  // The key joins a fixed prefix and the mode's name. Changing either would leave records already
  // stored under the old key unread.
  EXPECT_TRUE(preferences.HasKey("gameProgress_Mode_9X9"));
  EXPECT_FALSE(tracker.HasGameProgress(GameMode::Mode_6X6));
  const std::optional<ProgressData> read = tracker.GetGameProgress(GameMode::Mode_9X9);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->gridData, record.gridData);
  EXPECT_EQ(read->allBombInfo[0].remainCounter, 4);
  EXPECT_EQ(read->totalLinesCompleted, 7);
  tracker.DeleteProgress(GameMode::Mode_9X9);
  EXPECT_FALSE(tracker.HasGameProgress(GameMode::Mode_9X9));
}

// A stored record that is not JSON of the record's shape is no record, not a broken start.
TEST(ProgressRecord, UnreadableRecordCountsAsNone) {
  Preferences preferences;
  const GameProgressTracker tracker(preferences);
  for (const std::string stored : {"{not json", "[1, 2]", R"({"totalLinesCompleted": "many"})"}) {
    preferences.SetString("gameProgress_Mode_9X9", stored);
    // Finding the key is not enough for HasGameProgress: it has to agree with GetGameProgress, or
    // a caller would be told of a record it cannot load.
    EXPECT_FALSE(tracker.HasGameProgress(GameMode::Mode_9X9)) << stored;
    EXPECT_EQ(tracker.GetGameProgress(GameMode::Mode_9X9), std::nullopt) << stored;
  }
}

}  // namespace
}  // namespace mm::block_placement::Orvane
