/*
 * Drives the testers' list of games through taps and typed keys, and checks which level starts and
 * what is stored. Open walks from the home to that list, and the other helpers read the screen,
 * the play state and the stored level. One fixture runs a build without debugging, where the way
 * in must be absent. Others press several buttons in quick succession to see that one screen
 * starts one game.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "debug/backdoor_games_container.h"
#include "engine/scene/scene_manager.h"
#include "games/game_registry.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/platform_games.h"
#include "tests/support/double_tap.h"
#include "tests/support/home_player.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

constexpr int kDots = 8;

class BackdoorGames : public testing::Test {
 protected:
  explicit BackdoorGames(bool debug = true) : game({.platform = {.debug = debug}}) {}

  void Open() {
    StartOnHome(game);
    game.Tap("DebugButton");
    game.Tap("AllGamesButton");
    game.Until("Game8");
    game.Wait(0.5f);
  }
  void EnterLevel(const std::string& text) {
    game.Tap("LevelField");
    game.Type(text);
    game.PressKey(Key::Enter);
  }
  // Find must have a screen to return, so Open comes before this.
  BackdoorGamesContainer& Screen() { return *game.Find<BackdoorGamesContainer>(); }
  bool IsPlaying() { return game.Find<MainSceneManager>()->IsPlayingMode(); }
  int LevelOf(int gameId) { return game.Get<DataManager>().getGameById(gameId)->level; }

  Harness game;
};

class PlayersBuild : public BackdoorGames {
 protected:
  PlayersBuild() : BackdoorGames(false) {}
};

TEST_F(PlayersBuild, HasNoWayToTheTestersScreens) {
  // Open would not work here, because its first tap needs the button that must be missing.
  StartOnHome(game);
  EXPECT_FALSE(game.Sees("DebugButton"));
  game.PressKey(Key{'`'});
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("DebugMenu"));
}

TEST_F(BackdoorGames, ListsOnlyTheGamesOfThisBuildWithTheirLevels) {
  game.Prefs().SetString("user_games", "");
  Open();
  for (const GameRecord& record : kGames) {
    // Compared both ways: a built game must be listed, and one that is not built must not be.
    EXPECT_EQ(game.Sees("Game" + std::to_string(record.id)), record.IsBuilt()) << record.id;
  }
  EXPECT_TRUE(game.Sees("Game8/\"Dot Dance (1)\""));
}

TEST_F(BackdoorGames, AnUntouchedFieldStartsTheCurrentLevelAndATypedOneIsStored) {
  Open();
  // -1 stands for no level typed.
  EXPECT_EQ(Screen().RequiredLevel(), -1);
  EnterLevel("37");
  game.Tap("Game8");
  ASSERT_TRUE(game.WaitFor([&] { return IsPlaying(); }));
  EXPECT_EQ(LevelOf(kDots), 37);
  // Starting a game also unloads the list's scene.
  EXPECT_FALSE(game.Stage().Scenes().IsLoaded(BackdoorGamesContainer::kSceneName));
}

TEST_F(BackdoorGames, ALevelOfZeroOrBelowOrAWordIsRefusedWhileTheStepsStillWork) {
  Open();
  // Sixteen presses outlast the longest text the field holds here, the refusal of 14 characters.
  const auto clear = [&] {
    game.Tap("LevelField");
    for (int typed = 0; typed < 16; ++typed)
      game.PressKey(Key::Backspace);
  };
  // Each refusal drops the level typed before it; an emptied field is refused too.
  for (const char* refused : {"0", "-4", "abc", ""}) {
    EnterLevel("5");
    // Checks that 5 was taken, so that the -1 below can only come from the refusal.
    ASSERT_EQ(Screen().RequiredLevel(), 5);
    clear();
    EnterLevel(refused);
    EXPECT_FALSE(Screen().IsLevelValid()) << refused;
    EXPECT_EQ(Screen().RequiredLevel(), -1);
    EXPECT_TRUE(game.Sees("LevelField/\"Unvalid Level!\""));
    EXPECT_TRUE(game.Sees("ErrorMsg"));
    clear();
  }
  game.Tap("Game8");
  // A refused tap shows nothing to wait for, so a second is left in which a wrongly started game
  // would appear.
  game.Wait(1);
  EXPECT_FALSE(IsPlaying());
  // The step buttons go by the stored level and ignore the field, which is still invalid.
  game.Tap("PrevLevel8");
  ASSERT_TRUE(game.WaitFor([&] { return IsPlaying(); }));
  EXPECT_EQ(LevelOf(kDots), 1) << "the level before the first is the first";
}

// The refusal stands in the field; what is typed next replaces it rather than adding to it.
TEST_F(BackdoorGames, TheFirstKeyAfterARefusalStartsANewEntry) {
  Open();
  EnterLevel("0");
  EnterLevel("7");
  EXPECT_TRUE(game.Sees("LevelField/\"7\""));
  EXPECT_EQ(Screen().RequiredLevel(), 7);
  EXPECT_FALSE(game.Sees("ErrorMsg"));
}

TEST_F(BackdoorGames, OneScreenStartsOneGame) {
  Open();
  const int level = LevelOf(kDots);
  // The handlers are called directly with no frame between them. The first one wins: had the last
  // also acted, the level would be back at its old number.
  Screen().PressedNextLevel(kDots);
  Screen().PressedGame(kDots);
  Screen().PressedPrevLevel(kDots);
  EXPECT_EQ(LevelOf(kDots), level + 1);
}

TEST_F(BackdoorGames, GivesStarsCashAndBallsWithAMessage) {
  Open();
  // A copy, because `after` below refers to the live profile.
  const Userdata before = game.Get<DataManager>().UserData();
  // The player's buttons come after every game's, below the fold: a tap scrolls them in.
  for (const char* button : {"AddStars", "AddCash", "AddDiscoballs"}) {
    game.Tap(button);
  }
  game.Wait(0.5f);
  // The message belongs to the last of the three buttons.
  EXPECT_TRUE(game.Sees("\"10 Discoballs Added!\""));
  const Userdata& after = game.Get<DataManager>().UserData();
  EXPECT_EQ(after.stars, before.stars + 10);
  EXPECT_EQ(after.cash, before.cash + 1000);
  EXPECT_EQ(after.discoballs, before.discoballs + 10);
  game.Tap("BackButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
}

class QuickTapsOnAGame : public BackdoorGames, public testing::WithParamInterface<TapGap> {};

TEST_P(QuickTapsOnAGame, StartOneLevel) {
  Open();
  TapTwice(game, "Game8", GetParam());
  WaitUntilLevelRuns(game);
  // Leaves time for a second start to load its scene before the scenes are counted.
  game.Wait(3);
  EXPECT_EQ(LoadedGameScenes(game), 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, QuickTapsOnAGame,
                         testing::Values(TapGap::OneFrame, TapGap::TwoFrames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
