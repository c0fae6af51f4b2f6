/*
 * Checks the levels in the assets folder at three depths: their data and starting boards, the
 * scripted drops of the first three, and a whole game per level played by the bot from a stored
 * seed. The first two work on the rules alone, without a scene, so Tutorial repeats the order of a
 * turn by hand.
 */
#include "drawn_board.h"
#include "games/column_drop/game_record.h"
#include "games/column_drop/rules/drop_choice.h"
#include "platform/asset_store.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "tests/support/fixtures.h"
#include "tools/bots/column_drop_trial.h"

namespace mm::column_drop {
namespace {

LevelData Shipped(int number) {
  LevelData level;
  // A missing or unreadable file fails the test but does not stop it; the caller then gets a level
  // that was not fully read.
  const std::optional<std::string> text =
      AssetStore(FindAssetsDir()).Read(kRecord.levels.PathOf(number));
  EXPECT_TRUE(text && ReadJsonInto(*text, level)) << number;
  return level;
}

// Plays the level's queue into the given columns; the largest group of each drop.
struct Tutorial {
  explicit Tutorial(const LevelData& level) : grid(level.Columns()), previews(level.queue) {
    previews.setNextBlock(grid.reCalculate_block_type_counter(), random);
  }

  int Drop(int column) {
    // The last drop may have changed the heights, so the landing rows are worked out afresh. A
    // value of 5 means that the block lands in row 4.
    grid.recalculateGridCurY();
    const Cell landing{column, grid.grid_cur_y[column] - 1};
    // Taken as a copy before the tick below, which moves the selection on to the next block.
    const Preview block = previews.Selected();
    previews.TickNextSelection(grid.reCalculate_block_type_counter(), random);
    int largest = 0;
    for (const Phase& phase : DropAt(grid, clearing, landing, block.state, block.mode)) {
      for (const Trail& trail : phase.trails) {
        largest = std::max(largest, trail.amount);
        // Runs after the tick, so the special goes to a block still to be played. The result is
        // dereferenced unchecked, which relies on each trail being large enough to earn a special.
        previews.SetSpecial(previews.getNextIndex(), *SpecialOf(trail.amount, true, random));
      }
    }
    return largest;
  }

  Random random{1};
  // Must stay above `clearing`, which is built from it; members are initialised in the order of
  // their declaration.
  Grid grid;
  Clearing clearing{grid};
  PreviewQueue previews;
};

constexpr int kShippedLevels = 89;

// No group waits on a board at its start, since no check runs before the first drop.
TEST(ColumnDropShippedLevels, EachIsSoundAndStartsWithoutAGroup) {
  ASSERT_EQ(kRecord.levels.Count(AssetStore(FindAssetsDir())), kShippedLevels);
  for (int number = 1; number <= kShippedLevels; ++number) {
    const LevelData level = Shipped(number);
    ASSERT_EQ(level.Problem(), "") << number;
    Grid grid(level.Columns());
    EXPECT_TRUE(Clearing(grid).checkCombos(std::nullopt).empty()) << number;
    EXPECT_FALSE(grid.boardIsEmpty()) << number;
  }
}

// Each lesson level shows the hindrance that it teaches.
TEST(ColumnDropShippedLevels, EachLessonHasWhatItTeaches) {
  // Counts cells, not pieces: one linked pair already gives 2.
  const auto count = [](int number, auto&& has) {
    const Grid grid(Shipped(number).Columns());
    return std::ranges::count_if(grid.Cells(), [&](Cell cell) { return has(grid.At(cell)); });
  };
  EXPECT_GE(count(13, [](const Block& b) { return b.state == STATE::BLOCKED; }), 2);
  EXPECT_GE(count(20, [](const Block& b) { return b.isLinked(); }), 2);
  EXPECT_GE(count(30, [](const Block& b) { return b.HasGlass(); }), 2);
  EXPECT_GE(count(55, [](const Block& b) { return b.nails; }), 1);
  EXPECT_GE(count(80, [](const Block& b) { return b.hasBombAmount(); }), 1);
}

TEST(ColumnDropTutorialLevels, TheFirstIsWonByTheDropsItsHandShows) {
  Tutorial level(Shipped(1));
  EXPECT_EQ(level.previews.Selected().state, STATE::PINKRED);
  for (const int column : {1, 0, 0}) {
    level.Drop(column);
  }
  EXPECT_TRUE(level.grid.boardIsEmpty());
}

TEST(ColumnDropTutorialLevels, TheSecondMakesFourAndTheThirdFiveAndThenFour) {
  EXPECT_EQ(Tutorial(Shipped(2)).Drop(1), 4);
  Tutorial third(Shipped(3));
  EXPECT_EQ(third.Drop(2), 5);
  // The group of five has turned the block now selected into this special, and the next drop plays
  // it.
  EXPECT_EQ(third.previews.Selected().mode, MODE::ALL_DIR);
  EXPECT_GE(third.Drop(0), 4);
  EXPECT_TRUE(IsSpecial(third.previews.Selected().mode));
}

}  // namespace
}  // namespace mm::column_drop

namespace mm::column_drop {
namespace {

using ColumnDropWinningSeedTest = testing::TestWithParam<int>;

TEST_P(ColumnDropWinningSeedTest, TheBotWins) {
  // The number is padded to three digits, so level 7 reads "007". A seed wins only under the rules
  // and level data it was found with.
  const std::string seed = ReadFixture(fmt::format("column_drop/winning_seeds/{:03}", GetParam()));
  EXPECT_TRUE(PlayTrial(GetParam(), std::stoull(seed), BotSkill::Novice))
      << "after a change to the rules or the level, run make_column_drop_levels --seeds";
}

// The end of the range is excluded, so this runs levels 1 to 89 and has to grow together with
// `kShippedLevels`.
INSTANTIATE_TEST_SUITE_P(Levels, ColumnDropWinningSeedTest, testing::Range(1, 90),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::column_drop
