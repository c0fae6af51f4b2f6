/*
 * Plays levels in the running app through taps, key presses and booster buttons, then checks the
 * rules, the move count on the HUD, the sounds heard and the scene that follows. The fixture
 * mounts a level's JSON in the place of level kPlainLevel and starts that level, so drawn boards
 * go through the same loading as shipped ones. Taps aim at the place on screen of a button or
 * tile. Since changes and scenes take time, tests wait for a condition, a scene or the return of
 * input before they go on.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "games/flood/scene_authored/game_record.h"
#include "games/flood/scene_authored/game_scene.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "games/flood/scene_authored/views/tile_script.h"
#include "home/screen/home_manager.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "hosting/scene_names.h"
#include "platform/strings.h"
#include "tests/flood_scene_authored/drawn_stage.h"
#include "tests/flood_scene_authored/this_version.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"

namespace mm::flood::scene_authored {
namespace {

constexpr int kPlainLevel = 2;

std::string LevelJson(const DuzuvOzaz_LevelData& level) { return ToJson(level); }

// The real app with a level of this version open, played through the pointer.
class SceneFloodLevel : public RunningLevel {
 protected:
  explicit SceneFloodLevel(bool debug = false)
      : RunningLevel(
            game_id::kFlood,
            ThisVersion({.platform = {.debug = debug}, .prepare = [this](Platform& platform) {
                           // Lines of every log level are joined into one string with no break
                           // between them, so tests search it for a part of a message.
                           platform.log.SetSink(
                               [this](LogLevel, std::string_view line) { log += line; });
                         }})) {}

  using RunningLevel::Open;
  // The using-declaration above keeps the base's own overloads visible. Without it this one would
  // hide them, and both the call inside it and Open(1) would fail to compile.
  void Open(const DuzuvOzaz_LevelData& level) { Open(kLevels, kPlainLevel, LevelJson(level)); }
  // Opens the level without waiting for the board to take taps.
  void Launch(const DuzuvOzaz_LevelData& level) {
    // The mount has to come before the start, so that loading the level finds this JSON under its
    // path.
    app.System().assets.Mount("level", {{kLevels.PathOf(kPlainLevel), LevelJson(level)}});
    StartAtLevel(app, game_id::kFlood, kPlainLevel);
  }

  // Buttons are found by colour because their order in the palette depends on the board. The
  // return ends the search at the first match, so FAIL is reached only when no button has the
  // colour.
  void TapColor(int color) {
    for (const Ref<DuzuvOzaz_TileScript>& button : Level().Palette()) {
      if (button->getIndex() == color) return app.Tap(button->GlobalPosition());
    }
    FAIL() << "no button of colour " << color;
  }
  void TapTile(Cell cell) { app.Tap(Level().TileAt(cell)->GlobalPosition()); }
  void UseBooster(int booster) {
    app.Tap(fmt::format("Booster{}", booster));
    app.Tap("UseBooster");
  }

  DuzuvOzaz_LevelManager& Level() const { return Scene<DuzuvOzaz_LevelManager>(); }
  GameScene& Game() const { return Scene<GameScene>(); }
  const TurnRules& Rules() const { return *Level().Rules(); }
  int Moves() const { return Game().Hud().GetMovesData(); }
  int Heard(const std::string& name) const {
    return static_cast<int>(std::ranges::count(app.Application().Audio().RecentSounds(),
                                               "flood_scene_authored/" + name));
  }

  std::string log;

 private:
  // Input is judged by the touch manager, as a level scene can be present while its board still
  // refuses taps.
  bool TakesInput() const override { return Level().touchManager->AcceptsInput(); }
};

class DebugSceneFloodLevel : public SceneFloodLevel {
 protected:
  DebugSceneFloodLevel() : SceneFloodLevel(true) {}
};

TEST_F(SceneFloodLevel, TheTutorialHandShowsTheOnlyColourThatMayBeTappedUntilTheWin) {
  Open(1);
  EXPECT_TRUE(Level().IsTutorialStage());
  EXPECT_TRUE(app.Sees("TutorialText"));
  // The hint is read anew before each turn and is empty once no other colour is left, which ends
  // the loop at the win.
  while (const std::optional<int> hint = Rules().HintColor()) {
    const int moves = Moves();
    for (const Ref<DuzuvOzaz_TileScript>& button : Level().Palette()) {
      EXPECT_EQ(button->isClickable(), button->getIndex() == *hint);
    }
    TapColor(*hint);
    EXPECT_EQ(Moves(), moves - 1);
    app.Wait(0.1f);
  }
  EXPECT_GT(Heard("match"), 0);
  app.Until(level_scenes::kSuccess);
  EXPECT_FALSE(app.Sees("TutorialText")) << "the caption stays on under the win screen";
}

TEST_F(SceneFloodLevel, PastTheTableTheLevelsRepeatFromItsEleventhEntry) {
  const int count = kLevels.Count(app.System().assets);
  Open(count + 1);
  // The first number is the table entry counted from 0, the second the stage. With 20 levels,
  // level 21 plays entry 10, while the host goes on counting it as 21.
  EXPECT_EQ(Level().LevelIndex(), "10_0");
  EXPECT_EQ(Game().Host().CurrentGameGldLevel, count + 1);
  EXPECT_FALSE(Level().IsTutorialStage());
}

TEST_F(SceneFloodLevel, ARecolourThatJoinsNothingWinsWhenTheBoardHasOneColour) {
  // The empty column keeps the green tiles from ever joining the red shape, so the win must come
  // from the colours on the board and not from the size of the shape.
  Open(Drawn({"r . g",  //
              "r . g"},
             {}, 3));
  TapColor(kGreen);
  app.Until(level_scenes::kSuccess);
}

TEST_F(SceneFloodLevel, BoardTilesTakeTapsOnlyInOtherColoursAndAHeldPressMovesOnce) {
  Open(Drawn({"r g b",  //
              "r b g"}));
  // With no start cell the shape is the red left column, so this tap hits the shape itself. It
  // costs no move and makes no lock sound; the one sound counted below comes from the palette.
  TapTile({0, 1});
  TapColor(kRed);
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(Heard("lock"), 1) << "the shape's own colour on the palette";
  // The blue tile at (1, 1) joins the two tiles of the shape, which makes 3. The other blue tile,
  // at (2, 0), touches only green ones.
  app.Hold({Level().TileAt({1, 1})->GlobalPosition()});
  app.Wait(0.3f);
  app.Release();
  EXPECT_EQ(Moves(), 9);
  EXPECT_EQ(Rules().CurrentColor(), kBlue);
  EXPECT_EQ(Rules().Shape().size(), 3u);
}

TEST_F(SceneFloodLevel, TheLastMoveLosesUnlessItWinsAndPlayOnGivesMoves) {
  // One move cannot take in three further colours, so green uses it up with blue and yellow left.
  // Play-on must then give enough moves for those two.
  Open(Drawn({"r g b y"}, {}, 1));
  TapColor(kGreen);
  app.Until("PlayOn");
  PlayOn();
  EXPECT_EQ(Moves(), Game().Host().ExtraMoves);
  TapColor(kBlue);
  TapColor(kYellow);
  app.Until(level_scenes::kSuccess);
}

TEST_F(SceneFloodLevel, ABombThatRunsOutLosesAndPlayOnRestoresItWithoutMoves) {
  // The bomb of 1 reaches 0 on the first player move, which also takes the count from 10 to 9. The
  // loss comes with moves in hand, so play-on has only the bomb to give back.
  Open(Drawn({"r y b g"}, {{0, 0}}, 10, {". . ! ."}, {{.tilePosition = {2, 0}, .bombAmount = 1}}));
  TapColor(kYellow);
  app.Until("PlayOn");
  PlayOn();
  EXPECT_EQ(Moves(), 9) << "a bomb's play-on gives no moves";
  EXPECT_EQ(Level().TileAt({2, 0})->Bomb().bombAmount, 1);
  // The move that takes the bomb in counts it down first.
  TapColor(kBlue);
  app.Until("PlayOn");
}

TEST_F(SceneFloodLevel, AWinOnTheMoveThatSetsOffABombIsAWin) {
  // Yellow takes the bomb from 2 to 1, and blue takes it to 0 while joining the last tile. Both
  // outcomes fall on one move, and the win must count.
  Open(Drawn({"r y b"}, {{0, 0}}, 10, {". . !"}, {{.tilePosition = {2, 0}, .bombAmount = 2}}));
  TapColor(kYellow);
  TapColor(kBlue);
  app.Until(level_scenes::kSuccess);
}

TEST_F(SceneFloodLevel, ASecondStageIsBuiltOnTheSameLevelAndOnlyItsWinIsReported) {
  DuzuvOzaz_LevelData level = Drawn({"r g"});
  level.levelWithin = std::make_shared<DuzuvOzaz_LevelData>(Drawn({"y b p",  //
                                                                   "y y b"},
                                                                  {}, 4));
  Open(level);
  TapColor(kGreen);
  // The index going from 1_0 to 1_1 marks the change of stage inside the same level.
  ASSERT_TRUE(app.WaitFor([&] { return Level().LevelIndex() == "1_1"; }));
  EXPECT_EQ(Rules().GetBoard().Size(), (Cell{3, 2}));
  EXPECT_TRUE(Game().Host().IsGameRunning) << "the first stage's win is not reported";
  EXPECT_EQ(Level().Palette().size(), 3u);
  EXPECT_EQ(Level().TileAt({2, 1})->getIndex(), kBlue);
  EXPECT_EQ(Moves(), 4);
  // The new board can be inspected before it takes taps, so input is awaited separately.
  UntilInput();
  // Blue joins (1, 0) and (2, 1) to the yellow shape, and purple then takes the last tile, (2, 0):
  // two of the four moves.
  TapColor(kBlue);
  TapColor(kPurple);
  app.Until(level_scenes::kSuccess);
  EXPECT_EQ(Game().Host().CurrentGameGldLevel, kPlainLevel);
}

TEST_F(SceneFloodLevel, TheBoosterMakesTwoChangesRefusesOthersMeanwhileAndUndoesWithoutMoves) {
  // After green, the booster takes blue and then yellow, and purple stays so that the level does
  // not end. The moves remain at 9, since only the tap on green was paid for.
  Open(Drawn({"r g b y p"}));
  TapColor(kGreen);
  EXPECT_TRUE(Game().CanInteractBooster());
  UseBooster(PlatformGames::Complete);
  ASSERT_TRUE(app.WaitFor([&] { return Rules().CurrentColor() == kBlue; }));
  EXPECT_FALSE(Game().CanInteractBooster()) << "while its changes run";
  ASSERT_TRUE(app.WaitFor([&] { return Game().CanInteractBooster(); }));
  EXPECT_EQ(Rules().CurrentColor(), kYellow);
  EXPECT_EQ(Moves(), 9);

  UntilInput();
  // Player and booster changes come back one at a time, newest first: yellow to blue, blue to
  // green, green to red. The last of these returns the move.
  for (const int expected : {kBlue, kGreen, kRed}) {
    UseBooster(PlatformGames::Undo);
    ASSERT_TRUE(app.WaitFor([&] { return Rules().CurrentColor() == expected; }));
  }
  EXPECT_EQ(Moves(), 10) << "only the player's own move came back";
  EXPECT_FALSE(Game().CanUseBooster(PlatformGames::Undo));
}

TEST_F(SceneFloodLevel, NoBoosterOnceTheLevelHasEnded) {
  Open(Drawn({"r g"}));
  // Green is the only other colour, so this tap wins. The checks follow at once, without waiting
  // for the success scene.
  TapColor(kGreen);
  EXPECT_FALSE(Game().CanInteractBooster());
  EXPECT_FALSE(Game().ApplyBooster(PlatformGames::Shuffle));
}

TEST_F(SceneFloodLevel, TheSpaceBarDoesNothingForPlayers) {
  Open(Drawn({"r g"}));
  app.PressKey(Key::Space);
  app.Wait(0.1f);
  EXPECT_EQ(Level().TileAt({0, 0})->Icon().EffectiveSortKey().layer, SortingLayer::Default);
}

TEST_F(DebugSceneFloodLevel, TheSpaceBarLiftsTheBoardForTesters) {
  Open(Drawn({"r g"}));
  app.PressKey(Key::Space);
  app.Wait(0.1f);
  EXPECT_EQ(Level().TileAt({0, 0})->Icon().EffectiveSortKey().layer, SortingLayer::Front);
}

TEST_F(SceneFloodLevel, ALevelThatCannotBePlayedIsRefusedAndLeadsHome) {
  // A second stage without moves would leave a board that no move can end.
  DuzuvOzaz_LevelData broken = Drawn({"r g"});
  broken.levelWithin = std::make_shared<DuzuvOzaz_LevelData>(Drawn({"y"}, {}, 0));
  // Launch is used because this level never gets a board that takes taps, which Open would wait
  // for.
  Launch(broken);
  app.Wait(1);
  EXPECT_TRUE(Contains(log, "cannot be played: its next stage: moveCount 0")) << log;
  EXPECT_TRUE(app.WaitFor([&] {
    // The home may not be there yet while scenes change, so the reference is tested before it is
    // used.
    const Ref<HomeManager> home = app.Find<HomeManager>();
    return home && !Host().IsGameRunning && home->IsHomeShownAndInteractable();
  }));
}

}  // namespace
}  // namespace mm::flood::scene_authored
