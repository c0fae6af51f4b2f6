/*
 * Plays small drawn levels with the rules, the feature views and the engine together, to check
 * that effects leave the right board behind. A test draws its level, gives tiles their modifiers,
 * calls Start, which builds the rules and loads the views, and then taps. A running effect holds
 * the input, so a test steps the engine with UntilFree before it taps again or looks at the
 * result. Cells are {column, row}, with row 0 at the bottom of the drawing.
 */
#include <gtest/gtest.h>

#include "games/flood/keys_and_locks/views/lock_effect_view.h"
#include "tests/flood/feature_level.h"

namespace mm::flood {
namespace {

class FeatureViews : public FeatureLevel {};

TEST_F(FeatureViews, EveryPictureThatTheFeaturesNameIsShipped) {
  std::vector<std::string> pictures{"flood/keys_and_locks/key",
                                    "flood/keys_and_locks/lock_body",
                                    "flood/keys_and_locks/lock_shackle",
                                    "flood/keys_and_locks/lock_bars",
                                    "flood/paint_drops/drop",
                                    "flood/painters/combo_mega"};
  for (const int count : {3, 5, 7}) {
    pictures.push_back("flood/bonus_moves/bonus_" + std::to_string(count));
    pictures.push_back("flood/bonus_moves/bonus_text_" + std::to_string(count));
  }
  for (const int count : {6, 7, 8})
    pictures.push_back("flood/painters/combo_" + std::to_string(count));
  for (const TileBundleData& entry : library.TilePatternList()) {
    pictures.insert(pictures.end(), {entry.portal, entry.painterVertical, entry.painterHorizontal,
                                     entry.painterSpray, entry.painterBucket});
    for (const auto* frames : {&entry.painterVerticalColorFrames,
                               &entry.painterHorizontalColorFrames, &entry.painterSprayColorFrames})
      pictures.insert(pictures.end(), frames->begin(), frames->end());
  }
  // The names are gathered first and checked with EXPECT, so one run reports each missing picture
  // by name.
  for (const std::string& picture : pictures)
    EXPECT_TRUE(app.Pictures().Exists(picture)) << picture;
}

TEST_F(FeatureViews, TwoKeysHoldTheBoardUntilBothHaveArrivedAndTheLockHasFallenApart) {
  Draw({"r O O B",  //
        "B B B B"});
  Give<KeyModifierPlayerData>({1, 1});
  Give<KeyModifierPlayerData>({2, 1});
  Lock({3, 1}, 2, 1);
  Start();
  ASSERT_NE(keys.LockViewAt({3, 1}), nullptr);

  Tap({1, 1});
  EXPECT_TRUE(holds.IsHeld());
  // UntilFree gives up after 10 seconds even if the input is still held, so a stuck effect shows
  // in the checks that follow.
  UntilFree();
  EXPECT_FALSE(keys.IsAnimating());
  EXPECT_EQ(keys.LockViewAt({3, 1}), nullptr);
  EXPECT_FALSE(keys.HasKeyView({1, 1}));
  EXPECT_FALSE(keys.HasKeyView({2, 1}));
  // The first key to arrive opens both steps; the second finds the lock playing and plays nothing.
  EXPECT_EQ(Played("flood/open_lock"), 1);
  EXPECT_FALSE(level.GetTile({3, 1})->HasLockModifier());
}

// A lock whose tiles need different numbers of keys loses its opened tiles at the end of a turn;
// its padlock, made for the whole lock, still plays the openings that it has.
TEST_F(FeatureViews, ALockThatLosesTilesOpensWithTheStatesOfItsPadlock) {
  Draw({"r O Y B",  //
        "B B B B"});
  Give<KeyModifierPlayerData>({1, 1});
  Give<KeyModifierPlayerData>({2, 1});
  // The two tiles share lock 1 but start at 1 and 2: the first key brings them to 0 and 1 and
  // opens only {3, 1}, the second opens {3, 0}.
  Lock({3, 1}, 1, 1);
  Lock({3, 0}, 2, 1);
  Start();
  ASSERT_NE(keys.LockViewAt({3, 0}), nullptr);

  Tap({1, 1});
  UntilFree();
  EXPECT_FALSE(level.GetTile({3, 1})->HasLockModifier());
  Tap({2, 1});
  UntilFree();
  EXPECT_FALSE(level.GetTile({3, 0})->HasLockModifier());
  EXPECT_EQ(keys.LockViewAt({3, 0}), nullptr);
}

TEST_F(FeatureViews, LocksOfMoreKeysOrTilesThanTheArtHasWorkWithoutAView) {
  Draw({"r O O O O O",  //
        "B B B B B B"});
  // Lock 1 asks for three keys on one tile, lock 2 spreads over five tiles; neither gets a view,
  // and Start must cope with that.
  Lock({0, 0}, 3, 1);
  for (int x = 1; x <= 5; ++x)
    Lock({x, 0}, 1, 2);
  Start();
  EXPECT_EQ(keys.LockViewAt({0, 0}), nullptr);
  EXPECT_EQ(keys.LockViewAt({3, 0}), nullptr);
}

TEST_F(FeatureViews, AFarPortalJoinsTheShapeOnceAndALastMoveThatCompletesTheBoardWins) {
  Draw({"r O .",  //
        "O . B"},
       1);
  Give<PortalModifierPlayerData>({1, 1});
  Give<PortalModifierPlayerData>({2, 0});
  Give<PortalModifierPlayerData>({0, 0});
  Start();

  // The tap joins {1, 1} and, by colour, {0, 0}. The blue {2, 0} touches no other tile, so only
  // its portal can bring it in.
  Tap({1, 1});
  EXPECT_TRUE(holds.IsHeld());
  EXPECT_GT(portals.EffectorCounter(), 0);
  UntilFree();
  // Leaves time for a late second joining or a second end of the level, which the checks below
  // would catch.
  Run(2);
  EXPECT_EQ(portals.EffectorCounter(), 0);
  EXPECT_TRUE(Won());
  // The turn's own flood took the first far portal in before it opened.
  const std::vector<Cell>& shape = rules->MarkedTiles();
  EXPECT_EQ(std::ranges::count(shape, Cell{0, 0}), 1);
  EXPECT_EQ(std::ranges::count(shape, Cell{2, 0}), 1);
}

TEST_F(FeatureViews, BonusMovesCountInOneByOneAndALastMoveThatTakesThemDoesNotLose) {
  Draw({"r O Y",  //
        "G G Y"},
       1);
  Give<BonusMovesModifierPlayerData>({1, 1}).Count = 5;
  Start();

  // The only move is spent here, so the counter goes from 1 to 0 and then up to 5. The host calls
  // FailLevel at 0, and the moves still to come must keep that from ending the level.
  Tap({1, 1});
  EXPECT_TRUE(holds.IsHeld());
  UntilFree();
  EXPECT_FALSE(Lost());
  EXPECT_EQ(host.shown, 5);
  EXPECT_EQ(level.MoveCount, 5);
  EXPECT_TRUE(rules->GetTile({2, 1})->clickable);
}

TEST_F(FeatureViews, APaintDropHopsInAnArcAndRestsOnTheTileItRepainted) {
  Draw({"r O Y G",  //
        "B P Y G"});
  Give<PaintDropModifierPlayerData>({3, 0});
  Start();

  Tap({1, 1});
  EXPECT_TRUE(holds.IsHeld());
  EXPECT_EQ(drops.FlyingDrops(), 1);
  UntilFree();
  Run(1);
  // The drop is looked up by its modifier because the test does not fix where it lands, only that
  // it has left {3, 0}.
  const std::vector<TilePlayerData*> dropped =
      level.GetAllTilesWithModifier<PaintDropModifierPlayerData>();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_TRUE(drops.HasDropView(*dropped[0]));
  EXPECT_NE(dropped[0]->Position, (Cell{3, 0}));
  EXPECT_EQ(Played("flood/paint_drop_hit"), 1);
}

TEST_F(FeatureViews, UndoPutsDropsAndPaintersBackWithTheirViews) {
  Draw({"r O Y G",  //
        "B P Y G"});
  Give<PaintDropModifierPlayerData>({3, 0});
  Give<PainterModifierPlayerData>({2, 0}).Subtype = "Bucket";
  Start();

  Tap({1, 1});
  UntilFree();
  Run(1);
  rules->UndoMove();
  const TilePlayerData& dropTile = *level.GetTile({3, 0});
  EXPECT_TRUE(dropTile.HasPaintDropModifier());
  EXPECT_TRUE(drops.HasDropView(dropTile));
  // A drop left behind on the tile it had hopped to would make this 2.
  EXPECT_EQ(level.GetAllTilesWithModifier<PaintDropModifierPlayerData>().size(), 1u);
  EXPECT_TRUE(painters.HasIcon({2, 0}));
}

TEST_F(FeatureViews, ABrushSweepsItsColumnIntoTheShapeEvenInOneLongFrame) {
  Draw({"Y G P",  //
        "B G O",  //
        "r O Y",  //
        "P G B"});
  Give<PainterModifierPlayerData>({1, 1}).Subtype = "Vertical";
  Start();
  ASSERT_TRUE(painters.HasIcon({1, 1}));

  Tap({1, 1});
  EXPECT_TRUE(holds.IsHeld());
  EXPECT_EQ(painters.EffectorCounter(), 1);
  // One frame of 5 seconds can carry the brush past several cells at once, and each must still
  // join. The three green tiles of the column do not match the orange tap, so the brush has to
  // bring them in.
  app.Step(5);
  UntilFree();
  for (int y = 0; y < 4; ++y)
    EXPECT_TRUE(rules->InShape({1, y})) << y;
  EXPECT_EQ(painters.EffectorCounter(), 0);
  EXPECT_FALSE(painters.HasIcon({1, 1}));
}

TEST_F(FeatureViews, TheBoardWaitsForTheLastOfSeveralEffectsToEnd) {
  Draw({"r O Y B",  //
        "O B B B"});
  Give<BonusMovesModifierPlayerData>({1, 1}).Count = 7;
  Give<KeyModifierPlayerData>({1, 0});
  Lock({3, 0}, 1, 1);
  Start();

  Tap({1, 1});
  Run(0.9f);
  EXPECT_FALSE(keys.IsAnimating());
  EXPECT_TRUE(holds.IsHeld()) << "the key has landed but the moves still count in";
  UntilFree();
  // The tap costs one of the 5 moves, and the tile gives 7.
  EXPECT_EQ(host.shown, 4 + 7);
}

}  // namespace
}  // namespace mm::flood
