#include <gtest/gtest.h>

#include "tests/flood/drawn_level.h"

namespace mm::flood {
namespace {

using Tap = LevelRules::TapResult;
// Colour indices as ColorAt and SetIndex use them, in the order of the level's library.
constexpr int kRed = 0, kGreen = 1, kBlue = 2, kYellow = 3;

class TurnRules : public DrawnLevel {};

TEST_F(TurnRules, ATapFloodsThroughTouchingTilesOfItsColourAndSpendsOneMove) {
  Draw({"Y Y B Y",  //
        "r B G Y",  //
        "r B Y Y"},
       5);
  Start();
  ASSERT_EQ(Shape(), (std::vector<Cell>{{0, 0}, {0, 1}}));
  // Cleared so that the first entry below belongs to the tap and not to the start.
  painters.turns.clear();

  EXPECT_EQ(rules->Tap({1, 0}), Tap::Played);

  // The blue tile at (2, 2) stays out, since it meets (1, 1) only at a corner.
  EXPECT_EQ(Shape(), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(ColorAt({0, 0}), kBlue);
  EXPECT_EQ(level.GetTile({0, 1})->Name, "Blue");
  ASSERT_EQ(painters.turns.size(), 1u);
  EXPECT_EQ(painters.turns[0].added, 2);
  EXPECT_EQ(drops.turns[0].joined.size(), 2u);
  EXPECT_EQ(level.MoveCount, 4);
  EXPECT_EQ(host.shown, 4);
  EXPECT_EQ(host.sounds.back(), "ColorConnect");
}

TEST_F(TurnRules, TheFloodGoesOnThroughTheTilesItBringsIn) {
  Draw({"B B B",  //
        "r B G"});
  Start();
  painters.turns.clear();
  rules->Tap({1, 0});
  EXPECT_EQ(painters.turns.at(0).added, 4);
  // Right first, then left, up and down, each to its end.
  EXPECT_EQ(host.lastAdded, (std::vector<Cell>{{1, 0}, {1, 1}, {2, 1}, {0, 1}}));
}

TEST_F(TurnRules, ALockedTileNeverJoinsNorSpreadsNorTakesTaps) {
  Draw({"B B G",  //
        "r B B"});
  Lock({2, 0});
  Start();
  rules->Tap({1, 0});
  EXPECT_FALSE(rules->InShape({2, 0}));
  EXPECT_TRUE(rules->InShape({1, 1}));
  // The tile is blue like the new shape and touches it, so the lock alone keeps it closed.
  EXPECT_FALSE(rules->GetTile({2, 0})->clickable);
  EXPECT_EQ(rules->Tap({2, 0}), Tap::Ignored);
}

TEST_F(TurnRules, AColourThatTouchesNothingRecoloursTheShapeAndStillCostsAMove) {
  Draw({"r G B",  //
        "Y Y Y"});
  Start();
  host.settledDrawings = 0;
  ASSERT_EQ(rules->Tap({2, 1}), Tap::Played);
  EXPECT_EQ(Shape(), (std::vector<Cell>{{0, 1}}));
  EXPECT_EQ(ColorAt({0, 1}), kBlue);
  EXPECT_EQ(host.settledDrawings, 1);
  // A drawing without a move count gets five moves, so one has been spent.
  EXPECT_EQ(level.MoveCount, 4);
}

TEST_F(TurnRules, TappingTheShapeOrATutorialLockedTileIsFeltButNotPlayed) {
  struct OnlyOneCell : RecordingFeature {
    bool IsTileFreeOfTutorialLock(Cell position) const override { return position == Cell{2, 0}; }
  };
  Draw({"r G B"});
  OnlyOneCell only;
  // The rules are built by hand here to pass in the tutorial feature, so the host must be pointed
  // at the new object before the first shape is made.
  rules = std::make_unique<LevelRules>(level, library, host, Features{.tutorial = &only});
  host.rules = rules.get();
  rules->SetInitialShape();
  EXPECT_EQ(rules->Tap({1, 0}), Tap::Refused);
  // (2, 0) does not touch the shape, yet the tap is a full turn and costs a move.
  EXPECT_EQ(rules->Tap({2, 0}), Tap::Played);
  EXPECT_EQ(level.MoveCount, 4);
}

TEST_F(TurnRules, TheLastMoveWinsWhenItCompletesTheBoard) {
  Draw({"r B B"}, 1);
  Start();
  rules->Tap({1, 0});
  // One tap brings the count to 0 and also completes the board; completion has to be judged first,
  // or this would be a loss.
  ASSERT_EQ(host.ends.size(), 1u);
  EXPECT_TRUE(host.ends[0].success);
  EXPECT_EQ(host.shown, 0);
  EXPECT_EQ(rules->Tap({1, 0}), Tap::Ignored);
}

TEST_F(TurnRules, TheLastMoveLosesWhenTheBoardIsNotComplete) {
  Draw({"r B G"}, 1);
  Start();
  rules->Tap({1, 0});
  ASSERT_EQ(host.ends.size(), 1u);
  EXPECT_FALSE(host.ends[0].success);
  EXPECT_EQ(host.ends[0].failMode, FailMode::OutOfMoves);
  EXPECT_EQ(level.MoveCount, 0);
}

TEST_F(TurnRules, ARunningEffectHoldsTheLossUntilItEnds) {
  Draw({"r B G"}, 1);
  Start();
  painters.running = 1;
  rules->Tap({1, 0});
  // The count is already 0 here, but a running effect may still bring in tiles, so no outcome is
  // given yet.
  EXPECT_TRUE(host.ends.empty());
  painters.running = 0;
  // The test only changes a field when the effect ends, so the check for a loss has to be asked
  // for again.
  rules->FailLevelCheck(true);
  ASSERT_EQ(host.ends.size(), 1u);
  EXPECT_FALSE(host.ends[0].success);
}

TEST_F(TurnRules, MovesOnTheirWayToTheCounterKeepTheLevelAlive) {
  Draw({"r B G"}, 1);
  Start();
  bonus.pending = 3;
  rules->Tap({1, 0});
  rules->FailLevelCheck(true);
  // No moves are left on the counter, but three are still pending, and that is enough to hold back
  // the loss.
  EXPECT_TRUE(host.ends.empty());
  bonus.pending = 0;
  rules->SetMoveCountdown(3);
  EXPECT_EQ(rules->Tap({2, 0}), Tap::Played);
}

TEST_F(TurnRules, AnEndedLevelTakesNoTapsAndNoOtherOutcomeUntilAPlayOn) {
  Draw({"r B G Y"}, 1);
  Start();
  rules->Tap({1, 0});
  rules->FinishLevel(true, FailMode::OutOfMoves);
  ASSERT_EQ(host.ends.size(), 1u);
  EXPECT_FALSE(host.ends[0].success) << "the win after the loss counts for nothing";

  // The ended state is kept by the host, so it must be cleared there as well before taps are
  // played again.
  host.ended = false;
  rules->RevivePlayer(5);
  EXPECT_EQ(level.MoveCount, 5);
  EXPECT_EQ(host.shown, 5);
  // The turn that lost the level cannot be taken back once the player has been revived.
  EXPECT_FALSE(rules->CanUseUndo());
  EXPECT_EQ(rules->Tap({2, 0}), Tap::Played);
  rules->Tap({3, 0});
  ASSERT_EQ(host.ends.size(), 2u);
  // Green joins with the first tap and yellow with the second, which completes the board.
  EXPECT_TRUE(host.ends[1].success);
}

TEST_F(TurnRules, UndoTakesBackTheTurnItsColoursModifiersAndMove) {
  Draw({"Y B B",  //
        "r B G"},
       5);
  level.GetTile({2, 1})->AddModifier<KeyModifierPlayerData>().Count = 2;
  Start();
  TilePlayerData* keyTile = level.GetTile({2, 1});
  rules->Tap({1, 0});
  // The flood from (1, 0) runs up to (1, 1) and right to the key tile, so the turn marks its
  // modifier and the undo has something to restore.
  ASSERT_TRUE(keyTile->HasMarkedModifier());
  ASSERT_TRUE(rules->CanUseUndo());

  rules->UndoMove();

  EXPECT_EQ(Shape(), (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(ColorAt({0, 0}), kRed);
  EXPECT_EQ(level.GetTile({0, 0})->Name, "Red");
  EXPECT_FALSE(keyTile->HasMarkedModifier());
  EXPECT_EQ(keyTile->GetFirstModifierOfType<KeyModifierPlayerData>()->Count, 2);
  // Undo restores tiles in place: a pointer taken before the turn must still be the level's tile
  // afterwards.
  EXPECT_EQ(level.GetTile({2, 1}), keyTile);
  EXPECT_EQ(level.MoveCount, 5);
  EXPECT_EQ(host.shown, 5);
  EXPECT_FALSE(rules->CanUseUndo());
}

TEST_F(TurnRules, TheClickableTilesFollowTheShapesColour) {
  Draw({"G R",  //
        "r G"});
  Start();
  // No red tile touches the shape from outside: red is closed, green open.
  EXPECT_FALSE(rules->GetTile({1, 1})->clickable);
  EXPECT_TRUE(rules->GetTile({1, 0})->clickable);
  // Once one does, every tile is.
  rules->SetIndex({0, 1}, 99);
  // An index of 99 leaves the tile as it was, name included.
  EXPECT_EQ(level.GetTile({0, 1})->Name, "Green");
  // A red tile at (0, 1) now touches the red shape without being part of it, so tapping red would
  // bring something in.
  rules->SetIndex({0, 1}, kRed);
  rules->UpdatePickableTilesState(kRed);
  EXPECT_TRUE(rules->GetTile({1, 1})->clickable);
  EXPECT_TRUE(rules->GetTile({0, 0})->clickable);
}

struct StartCase {
  GridDrawing board;
  // Compared in order as well as content. In the first case (1, 0) comes before (0, 1) because the
  // flood goes right before it goes up.
  std::vector<Cell> shape;
  int color;
};

class StartingShape : public DrawnLevel, public testing::WithParamInterface<StartCase> {};

TEST_P(StartingShape, GrowsFromTheMarkedTiles) {
  Draw(GetParam().board);
  Start();
  EXPECT_EQ(Shape(), GetParam().shape);
  for (const Cell cell : Shape()) {
    // Each tile must have taken the shape's colour; in the case with a blue and a red marked tile,
    // the blue one has to turn red.
    EXPECT_EQ(ColorAt(cell), GetParam().color) << testing::PrintToString(cell);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StartingShape,
    testing::Values(
        // No marked tile: the lowest tile of the leftmost column, flooded right and up only.
        StartCase{{"R G", "R R"}, {{0, 0}, {1, 0}, {0, 1}}, kRed},
        StartCase{{". G", "R G"}, {{0, 0}}, kRed},
        // Two marked tiles of different colours take the first one's.
        StartCase{{"b G", "r G"}, {{0, 0}, {0, 1}}, kRed},
        // Marked tiles that the flood of an earlier one reached join once.
        StartCase{{"r r", "B B"}, {{0, 1}, {1, 1}}, kRed}));

TEST_F(TurnRules, ALevelThatStartsCompleteIsWonWhileItLoads) {
  Draw({"r R"});
  Start();
  // The starting flood takes in the only other tile, so the win arrives without a tap.
  ASSERT_EQ(host.ends.size(), 1u);
  EXPECT_TRUE(host.ends[0].success);
}

TEST_F(TurnRules, TheAutomaticChangeTakesTheColourMostTilesBesideTheShapeHave) {
  Draw({"B Y G G",  //
        "B r G Y",  //
        "B Y G B"});
  Start();
  // Beside the shape: green, blue, then two yellows.
  ASSERT_TRUE(rules->ChangeToAdjacentColor());
  EXPECT_EQ(rules->ShapeColor(), kYellow);
  // The automatic change is free: the count stays at the five moves it began with.
  EXPECT_EQ(level.MoveCount, 5);
  // Neither the start nor an automatic change hands the drops a turn, as a tap does.
  EXPECT_TRUE(drops.turns.empty());
  // Now green and blue border it three times each; green is met first.
  ASSERT_TRUE(rules->ChangeToAdjacentColor());
  EXPECT_EQ(rules->ShapeColor(), kGreen);
}

TEST_F(TurnRules, TheAutomaticChangeTakesNothingWhenOnlyLocksBorderTheShape) {
  Draw({"r B"});
  Lock({1, 0});
  Start();
  EXPECT_FALSE(rules->ChangeToAdjacentColor());
  // A change that finds no colour must leave nothing to undo.
  EXPECT_FALSE(rules->CanUseUndo());
}

TEST_F(TurnRules, JoiningTilesRunTheFeatureHooksInTheShapesOrder) {
  Draw({"r B B"});
  Start();
  rules->Tap({1, 0});
  // (0, 0) comes first because the hooks run for the starting shape too, and the tap then adds its
  // tiles in flood order.
  EXPECT_EQ(keys.joined, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(painters.joined, keys.joined);
}

}  // namespace
}  // namespace mm::flood
