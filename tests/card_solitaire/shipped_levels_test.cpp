/*
 * Runs the shipped data itself: the level and pool files must parse and report no problem, every
 * level's first board must fit on two screen sizes, and a bot must win every level from its
 * recorded seed. The first test reads files alone; the other two start the whole game for each
 * level, so they cost more time.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/card_solitaire/game_scene.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/levels/level_data.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "hosting/records/game_id.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "tests/support/fixtures.h"
#include "tools/drive/level_player.h"

namespace mm::card_solitaire {
namespace {

// This is both the expected length of the list and the range of the two suites below, so a level
// added to the data needs this number raised.
constexpr int kShippedLevels = 40;
// The tutorial overlays show on levels 10 to 14, and only on levels of the list.
constexpr int kFirstTutorial = 10;
constexpr int kLastTutorial = 14;

TEST(ShippedSolitaireLevels, AreSoundAndTeachEachFeatureInTurn) {
  const AssetStore assets(FindAssetsDir());
  ASSERT_EQ(kRecord.levels.Count(assets), kShippedLevels);
  std::vector<int> tutorials;
  for (int number = 1; number <= kShippedLevels; ++number) {
    SCOPED_TRACE(number);
    const auto level = FromJson<SolitaireLevel>(*assets.Read(kRecord.levels.PathOf(number)));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Problem(), "");
    // Levels without a tutorial hold 0 here. The comparison below covers the whole list, so it
    // also rules out a tutorial on a level outside 10 to 14.
    if (level->tutorial != 0) tutorials.push_back(number);
  }
  std::vector<int> expected;
  for (int number = kFirstTutorial; number <= kLastTutorial; ++number) {
    expected.push_back(number);
  }
  EXPECT_EQ(tutorials, expected);

  const int pooled = kBoardPool.Count(assets);
  // An empty pool would let the loop below pass without checking a file.
  ASSERT_GE(pooled, 1);
  for (int number = 1; number <= pooled; ++number) {
    const auto layout = FromJson<PoolLayout>(*assets.Read(kBoardPool.PathOf(number)));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Problem(), "");
  }
}

using WinningSeedTest = testing::TestWithParam<int>;

TEST_P(WinningSeedTest, TheBotWins) {
  const std::string text =
      ReadFixture(fmt::format("card_solitaire/winning_seeds/{:03}", GetParam()));
  // The one seed drives both the game's platform and the bot, so a run can be repeated; level 7
  // reads its seed from the file 007.
  const uint64_t seed = std::stoull(text);
  Harness app({.platform = {.seed = seed}});
  StartAtLevel(app, game_id::kCardMatch, GetParam());
  EXPECT_TRUE(PlayLevel(app, seed))
      << "after a change to the rules or the level, see data/levels/card_solitaire/README.md";
}

using BoardFitTest = testing::TestWithParam<int>;

// The board's fit shrinks a board only by part of how far it passes the screen's edge, so each
// shipped board must leave room for it on the narrowest and the squarest screens.
TEST_P(BoardFitTest, TheFirstBoardStaysOnTheScreenAboveThePot) {
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{720, 960}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Harness app({.windowSize = size});
    StartAtLevel(app, game_id::kCardMatch, GetParam());
    WaitUntilLevelRuns(app);
    const CardMatch_LevelMaster& level = *app.Find<GameScene>()->levelMaster;
    const Rect screen = app.Application().Display().CanvasRect();
    // Positions are centres and y grows upwards, so half a card above the pile's centre is the
    // edge that board cards must stay above; one unit of slack is allowed.
    const float potTop = level.table->PileGlobalPosition().y + CardView::kSize.y / 2;
    const float hudBottom = level.root.BoardArea(level.game->streakActive).max.y;
    for (const int id : level.game->Board()) {
      const Rect card = level.table->ViewOf(id).GlobalBounds();
      EXPECT_GE(card.min.x, screen.min.x) << "card " << id;
      EXPECT_LE(card.max.x, screen.max.x) << "card " << id;
      EXPECT_LE(card.max.y, hudBottom + 1) << "card " << id;
      EXPECT_GE(card.min.y, potTop - 1) << "card " << id;
    }
  }
}

// Range leaves out its end, so the + 1 brings in level 40.
INSTANTIATE_TEST_SUITE_P(Levels, BoardFitTest, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Levels, WinningSeedTest, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::card_solitaire
