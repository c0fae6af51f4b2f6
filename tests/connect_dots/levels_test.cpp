/*
 * Tests the shipped levels from three sides: their data, a known win for each, and rough play. The
 * data test builds every level without opening the app and checks that its goals can be met. The
 * seed test replays the bot with a stored seed, and the random test drives the running app through
 * the pointer. That last one alternates bursts of actions with a recovery step, so that a board is
 * judged only after it has come to rest.
 */
#include <fmt/format.h>

#include "engine/input/input_router.h"
#include "games/connect_dots/bot.h"
#include "games/connect_dots/levels/level_builder.h"
#include "games/connect_dots/levels/level_table.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/views/board_view.h"
#include "platform/lists.h"
#include "tests/connect_dots/running_level.h"
#include "tests/support/fixtures.h"
#include "tools/bots/connect_dots_trial.h"

namespace mm::connect_dots {
namespace {

using enum EnumTileType;

constexpr int kShippedLevels = 80;

// Cameras and multicolor dots are looked up in the board's own lists, since they are met by tiles
// that the board holds. Other goals are colours, which need a place among the weighted colours.
bool CanBeMet(EnumTileType goal, const Board& board, const Palette& palette) {
  if (goal == Camera) return !board.CameraList.empty();
  if (goal == Multicolor) return !board.GiftList.empty();
  return Has(palette.WeightedColors(), goal);
}

TEST(ShippedLevelsTest, EachHasWhatItsGoalsAndTilesNeed) {
  const AssetStore assets(FindAssetsDir());
  ASSERT_EQ(DuvireDizo_GLD(assets).Count(), kShippedLevels);
  const auto pool = FromJson<RandomBoards>(*assets.Read(DuvireDizo_GLD::kRandomBoardsPath)).value();
  ASSERT_EQ(pool.Problem(), "");

  for (int number = 1; number <= kShippedLevels; ++number) {
    SCOPED_TRACE(number);
    const auto level = FromJson<gldLevelData>(*assets.Read(DuvireDizo_GLD::PathOf(number))).value();
    ASSERT_EQ(level.Problem(), "");
    Board board;
    // The level number is the seed, so a failure at one level comes back when the test is run
    // again.
    Random rng(number);
    const LevelStart start = BuildLevel(level, pool, number, board, rng);

    for (const GameGoal& goal : start.goals) {
      EXPECT_TRUE(CanBeMet(goal.TileType, board, start.palette));
    }
    for (const EnumTileType color : start.palette.tilesInUse) {
      EXPECT_TRUE(Has(start.palette.WeightedColors(), color));
    }
    EXPECT_TRUE(TileSensor::LastRowPinata(board).empty());
    // A charge position without a dot would make the list of dots shorter than the list of
    // positions.
    EXPECT_EQ(board.DotsAt(level.ChargeList).size(), level.ChargeList.size());
  }
}

using WinningSeedTest = testing::TestWithParam<int>;

TEST_P(WinningSeedTest, TheBotWins) {
  // The number is padded to three digits, so level 7 reads the file 007.
  const std::string seed = ReadFixture(fmt::format("connect_dots/winning_seeds/{:03}", GetParam()));
  EXPECT_TRUE(PlayTrial({.level = GetParam(), .seed = std::stoull(seed)}).won)
      << "after a change to the rules or the level, see data/levels/connect_dots/README.md";
}

// Range leaves out its end, hence the + 1 that brings in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, WinningSeedTest, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

// An impatient player: chains, scribbles and boosters at any moment, and play-on after a loss.
class RandomInputTest : public RunningLevel, public testing::WithParamInterface<int> {
 protected:
  void Act() {
    // Values 0 to 11 drag a chain that the bot's chooser finds, 12 to 16 scribble, 17 and 18 press
    // a cell and cancel the touch, and the rest go for a booster.
    const int choice = _random.Range(0, 20);
    if (choice < 12) {
      Drag(ChooseChain(Level().board, Level().goalsRemaining, Level().charges->Positions(),
                       _random));
    } else if (choice < 17) {
      Scribble();
    } else if (choice < 19) {
      Hold({RandomCell()});
      app.Application().Input().Cancel();
    } else {
      TryBooster();
    }
    // The pause can be close to nothing, so the next action may fall into the middle of an
    // animation or a lock.
    app.Wait(_random.Range(0.f, 0.6f));
  }

  Cell RandomCell() { return _random.Pick(Level().board.AllCells()); }

  void Scribble() {
    Cells cells{RandomCell()};
    while (cells.size() < 12) {
      // A step off the board is dropped and another is drawn, so the path always has 12 cells. It
      // may cross itself or turn back.
      const Cell next = cells.back() + _random.Pick(kSideSteps);
      if (Level().board.Contains(next)) cells.push_back(next);
    }
    Drag(cells);
  }

  void TryBooster() {
    const std::string button = fmt::format("Booster{}", _random.Pick(Game().GetBoosters()));
    // The button may be out of sight at this moment, and then the action is only a pause. A
    // booster that was opened can stay unconfirmed until RecoversOrEnds taps the board.
    if (app.Sees(button)) app.Tap(app.Until(button).GlobalPosition());
    app.Wait(0.5f);
  }

  // Taps the board, which confirms a booster and closes a lesson, until it takes chains again.
  bool RecoversOrEnds() {
    const auto isReady = [this] { return Level().AcceptsChains() || !Host().IsGameRunning; };
    // Waits up to 30 times for one second, with a tap after each wait that fails. A level that has
    // ended also counts as ready, so the caller must check which of the two happened.
    for (int second = 0; second < 30 && !app.WaitFor(isReady, 1); ++second) {
      app.Tap(Level().view->GlobalPosition());
    }
    return isReady();
  }

  Random _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomInputTest, NeverLeavesADeadBoardAndEnds) {
  Open(GetParam());
  // Few moves make the level end well within the 200 rounds.
  Level().set_moves_remaining(8);
  int playOns = 2;
  for (int round = 0; round < 200; ++round) {
    for (int action = 0; action < 4 && Host().IsGameRunning; ++action) {
      Act();
    }
    ASSERT_TRUE(RecoversOrEnds());
    if (Host().IsGameRunning) {
      app.Wait(0.6f);
      // The pause does not promise a board at rest, so the dots are checked only when nothing is
      // under way.
      if (Level().IsSettled()) ASSERT_TRUE(IsWhole());
      continue;
    }
    // The count is lowered only on a loss. From 2 it allows two play-ons, and the third loss ends
    // the test.
    if (HasWon() || playOns-- == 0) return;
    PlayOn();
  }
  FAIL() << "the level does not end";
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomInputTest, testing::Values(6, 35, 62, 72, 76, 77, 79, 80),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm::connect_dots
