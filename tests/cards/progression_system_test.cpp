/*
 * Tests the level table as plain data, with no app or device. Helpers build a table from bare
 * thresholds and read them back, so a test can state the input and the repaired table as two lists
 * of numbers. Adjusting fits the table to a player's level and disco balls by trimming, extending
 * or respacing rows. The last test covers how a single row gets its display name.
 */
#include "cards/progression/progression_system.h"

#include <gtest/gtest.h>

#include "core/settings/custom_deck.h"

namespace mm {
namespace {

ProgressionSystem::Rows RowsAt(const std::vector<int>& thresholds) {
  ProgressionSystem::Rows rows;
  for (const int threshold : thresholds) {
    // The size is read before the row is added, so levels run 1, 2, 3 and so on.
    rows.push_back({.level = static_cast<int>(rows.size()) + 1, .discoballs = threshold});
  }
  return rows;
}

// Passes the same rows for both constructor arguments, so these tests do not tell the two apart.
ProgressionSystem TableAt(const std::vector<int>& thresholds) {
  return {RowsAt(thresholds), RowsAt(thresholds)};
}

std::vector<int> Thresholds(const ProgressionSystem& table) {
  std::vector<int> thresholds;
  for (const ProgressionLevel& row : table.ProgressionTable())
    thresholds.push_back(row.discoballs);
  return thresholds;
}

TEST(ProgressionSystem, RepeatsTheLastLevelPastTheConfiguredTable) {
  auto rows = RowsAt({0, 90, 100});
  rows.back().levelUpRewards = {{.type = 1, .value = 5000}};
  ProgressionSystem table(rows, rows);
  table.AdjustTableSize(4, 110);
  // The last step, 100 - 90 = 10, is repeated until there is one row beyond level 4: 110 for level
  // 4 and 120 for level 5. The threshold after that continues to 130.
  EXPECT_EQ(Thresholds(table), (std::vector{0, 90, 100, 110, 120}));
  EXPECT_EQ(table.Reached(110).level, 4);
  EXPECT_EQ(table.FindLevel(5)->FirstReward().value, 5000);
  EXPECT_EQ(table.NextThreshold(), 130);
}

TEST(ProgressionSystem, KeepsOnlyTheRowsThePlayerNeedsAndUnlocksThosePassed) {
  std::vector<int> thresholds;
  for (int i = 0; i < 25; ++i)
    thresholds.push_back(i * 10);
  ProgressionSystem beginner = TableAt(thresholds);
  beginner.AdjustTableSize(3, 25);
  // A table of 25 rows is cut to 20 for a beginner, while level 21 keeps 22, one row more than the
  // player's own level.
  EXPECT_EQ(beginner.ProgressionTable().size(), 20u);
  EXPECT_TRUE(beginner.FindLevel(2)->isUnlocked);
  // The player stands on level 3, which is not passed yet and so stays locked.
  EXPECT_FALSE(beginner.FindLevel(3)->isUnlocked);

  ProgressionSystem veteran = TableAt(thresholds);
  veteran.AdjustTableSize(21, 205);
  EXPECT_EQ(veteran.ProgressionTable().size(), 22u);
}

TEST(ProgressionSystem, RespacesTheTableForALevelThatHasNoRow) {
  ProgressionSystem table = TableAt({0, 6000, 12000, 18000});
  table.AdjustTableSize(5, 12345);
  // By the old rows 12345 is level 3, but the player is on 5. Two rows go into the gap from 6000
  // to 12000, giving steps of 2000, so 12000 becomes level 5 and 18000 level 6.
  EXPECT_EQ(Thresholds(table), (std::vector{0, 6000, 8000, 10000, 12000, 18000}));
  EXPECT_EQ(table.Reached(12345).level, 5);
}

TEST(ProgressionSystem, RepairSurvivesTheFirstRowAndAZeroStep) {
  // A normal table, one whose last step is zero and one with a single row. With 3 disco balls the
  // player is in the first row of each, so there is no earlier row to measure from.
  for (const auto& thresholds : {std::vector{0, 5000, 9000}, {0, 7, 7}, {0}}) {
    ProgressionSystem table = TableAt(thresholds);
    table.AdjustTableSize(6, 3);
    EXPECT_EQ(table.ProgressionTable().front().discoballs, 0);
    EXPECT_NE(table.FindLevel(6), nullptr);
    // Repeating a step of zero would never get past 50, so growth must find a positive step.
    table.GrowPastDiscoballs(50);
    EXPECT_GT(table.ProgressionTable().back().discoballs, 50);
  }
}

TEST(ProgressionSystem, RoundsHalvesToTheEvenThousand) {
  // An exact half goes to the even neighbour, so 2500 comes down to 2000 while 1500 and 3500 go
  // up.
  for (const auto& [value, rounded] : {std::pair{1500, 2000}, {2500, 2000}, {3500, 4000}}) {
    EXPECT_EQ(RoundUpToThousand(value), rounded);
  }
}

TEST(ProgressionLevel, ARewardRowIsNamedAfterItsReward) {
  const UserDecksDto decks{{{.id = 12, .deckName = "Neon"}}};
  const auto nameOf = [&](int feature, REWARD_TYPE type, int value) {
    const ProgressionLevelDto dto{
        .unlockFeatureId = feature,
        .featureName = "Own",
        .levelUpRewards = {{.type = static_cast<int>(type), .value = value}}};
    return ProgressionLevel::DtoToProgressionLevel(dto, decks).featureName;
  };
  // Without a feature, cash is named by its grouped amount and a deck by its name in the list;
  // other rewards keep the row's own name. A feature keeps that name even when the reward is cash.
  EXPECT_EQ(nameOf(kNoFeature, REWARD_TYPE::CASH, 2500), "2,500");
  EXPECT_EQ(nameOf(kNoFeature, REWARD_TYPE::DECK, 12), "Neon");
  EXPECT_EQ(nameOf(kNoFeature, REWARD_TYPE::UNLIMITED_CARDS, 60), "Own");
  EXPECT_EQ(nameOf(3, REWARD_TYPE::CASH, 2500), "Own");
}

}  // namespace
}  // namespace mm
