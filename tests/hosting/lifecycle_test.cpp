/*
 * Plays a small tap game through the real host to check a level's course, and checks the input
 * holds on their own. WithTapGame puts the game's record into a copy of the registry, and TapLevel
 * runs the app on that copy, mounts levels from JSON and taps the board. The InputHolds tests need
 * no app: they take and release holds in different orders and ask what is still held.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "games/game_registry.h"
#include "hosting/scene_names.h"
#include "tests/hosting/stub_game.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

// The registry with the tap game in the first place that no built game takes, or else in the
// first game's place, once every game is built.
const std::vector<GameRecord>& WithTapGame() {
  // Static, so the copy is built once and references to it stay valid between tests, while
  // `kGames` is left as it is.
  static const std::vector<GameRecord> games = [] {
    std::vector<GameRecord> records(kGames.begin(), kGames.end());
    auto free =
        std::ranges::find_if(records, [](const GameRecord& game) { return !game.IsBuilt(); });
    // With no free place `find_if` gives the end, which must not be written to.
    if (free == records.end()) free = records.begin();
    *free = TapGameRecord(*free);
    return records;
  }();
  return games;
}

int TapGameId() {
  // The record takes over the id and name of its place, so only its maker tells it apart.
  return std::ranges::find(WithTapGame(), &MakeTapGame, &GameRecord::makeGame)->id;
}

class TapLevel : public RunningLevel {
 protected:
  TapLevel() : RunningLevel(TapGameId(), {.games = WithTapGame()}) {}

  void Open(int level, const std::string& json) {
    RunningLevel::Open(TapGame::kLevels, level, json);
  }
  void Tap() {
    app.Tap(Vec2{0});
    // A frame has to pass before the tap's effect can be read.
    app.Step();
  }
  TapGame& Game() const { return Scene<TapGame>(); }

 private:
  bool TakesInput() const override {
    // The game may not be there yet while the level loads, which counts as taking no input.
    const auto game = app.Find<TapGame>();
    return game && game->AcceptsInput();
  }
};

TEST_F(TapLevel, AGameAddedByItsRecordAloneIsPlayedThroughTheHost) {
  // The file leaves out "taps", which stays at 1, so a single tap wins.
  Open(1, R"({"moves": 5})");
  EXPECT_EQ(Host().GameId(), TapGameId());
  EXPECT_TRUE(PlayLevel(app));
  app.Until("ClaimRewards");
}

TEST_F(TapLevel, PastTheEndOfItsListTheGamePlaysALevelOfTheCycle) {
  app.System().assets.Mount("levels", {{TapGame::kLevels.PathOf(1), R"({"moves": 5})"},
                                       {TapGame::kLevels.PathOf(2), R"({"moves": 6})"}});
  // The base has to be named, because the two-argument Open of this fixture hides its overloads.
  // Nothing more is mounted here.
  RunningLevel::Open(7);
  EXPECT_EQ(Game().Lifecycle().PlayerLevel(), 7);
  EXPECT_EQ(Game().Lifecycle().ListLevel(), 2) << "a short list repeats its last";
  EXPECT_EQ(Game().Hud().GetMovesData(), 6);
}

TEST_F(TapLevel, APlayOnLetsTheLevelEndAgain) {
  // The first tap spends the only move with one tap still to make, so the level is lost. The
  // play-on adds moves, and the second tap wins.
  Open(1, R"({"moves": 1, "taps": 2})");
  Tap();
  EXPECT_TRUE(Game().Lifecycle().HasEnded());
  app.Until("PlayOn");

  PlayOn();
  EXPECT_FALSE(Game().Lifecycle().HasEnded());
  Tap();
  app.Until("ClaimRewards");
}

TEST_F(TapLevel, AScriptShipsALevelIntoTheFolderOfTheRecordThatTheAppRuns) {
  std::ostringstream out;
  Script script(app, out);
  // The doubled braces come out of the format as single ones, so the script reads plain JSON.
  script.RunLine(fmt::format(R"(ship {} 1 {{"moves": 7}})", TapGameId()));
  RunningLevel::Open(1);
  EXPECT_EQ(Game().Hud().GetMovesData(), 7);
}

TEST(InputHolds, TheBoardIsFreeOnlyOnceEveryHoldIsGiven) {
  InputHolds holds;
  EXPECT_FALSE(holds.IsHeld());
  InputHolds::Hold flight = holds.Take();
  {
    // This hold is given back by the end of its scope, not by a call.
    const InputHolds::Hold flash = holds.Take();
    flight.Release();
    EXPECT_TRUE(holds.IsHeld()) << "the flash still runs";
  }
  EXPECT_FALSE(holds.IsHeld());
  // A second release of the same hold changes nothing.
  flight.Release();
  EXPECT_FALSE(holds.IsHeld());
}

TEST(InputHolds, AHoldKeepsThePlayerOnlyFromWhatItReaches) {
  using Reach = InputHolds::Reach;
  InputHolds holds;
  InputHolds::Hold finger = holds.Take(Reach::Boosters);
  EXPECT_FALSE(holds.IsHeld());
  EXPECT_TRUE(holds.AreBoostersHeld());

  InputHolds::Hold lesson = holds.Take(Reach::Everything);
  finger.Release();
  EXPECT_TRUE(holds.IsHeld());
  EXPECT_TRUE(holds.AreBoostersHeld()) << "the lesson still holds the buttons";

  // Taken without a reach, a hold stops the board but leaves the boosters free, as shows once the
  // lesson is released.
  const InputHolds::Hold flight = holds.Take();
  lesson.Release();
  EXPECT_TRUE(holds.IsHeld());
  EXPECT_FALSE(holds.AreBoostersHeld());
  holds.ReleaseAll();
  EXPECT_FALSE(holds.IsHeld());
}

TEST(InputHolds, ReleasingAllFreesTheBoardForGoodFromTheHoldsTakenBefore) {
  InputHolds holds;
  InputHolds::Hold shuffle = holds.Take();
  const InputHolds::Hold burst = holds.Take();
  holds.ReleaseAll();
  EXPECT_FALSE(holds.IsHeld());

  const InputHolds::Hold next = holds.Take();
  // This hold was already ended by ReleaseAll, so its late release must not count against `next`.
  shuffle.Release();
  EXPECT_TRUE(holds.IsHeld()) << "an old hold gave back the new one";
}

}  // namespace
}  // namespace mm
