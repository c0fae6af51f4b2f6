#include <fmt/format.h>

#include "engine/input/input_router.h"
#include "engine/motion/tween.h"
#include "games/block_placement/game_record.h"
#include "games/block_placement/game_scene.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/template/input_manager.h"
#include "games/block_placement/template/placement_choice.h"
#include "games/block_placement/template/tweens.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "games/common/tutorial_hand.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/records/game_id.h"
#include "kit/widgets.h"
#include "tests/block_placement/block_level.h"
#include "tools/drive/level_player.h"

namespace mm::block_placement {
namespace {

// A piece dropped where it completes lines fills its cells, and the lines shrink away cell by cell
// and count for the goal, each cell once; its slot is filled again.
TEST_F(BlockLevelTest, ADropThatCompletesLinesClearsThemForTheGoal) {
  OpenNearlyFull();
  std::vector<std::optional<Orvane::Shape>> offered;
  for (int slot = 0; slot < RarizOrud_LevelManager::kSlots; ++slot)
    offered.emplace_back(Level().Slot(slot).blockShape->shape);
  const auto choice = Orvane::ChoosePlacement(
      Level().Rules(), offered, [](int, const std::vector<Cell>&) { return true; },
      [] { return 0; });
  ASSERT_TRUE(choice);
  const std::vector<Cell> cells =
      offered[static_cast<size_t>(choice->slot)]->CellsAt(choice->origin);
  const Orvane::Board& board = Level().Rules().board();
  const std::vector<Cell> cleared = board.CellsOf(board.LinesCompletedBy(cells));
  ASSERT_FALSE(cleared.empty());

  DragOnto(choice->slot, cells);
  EXPECT_EQ(Level().Rules().goals().regular, 400 - static_cast<int>(cleared.size()));
  EXPECT_TRUE(CellAt(cleared.back()).ShowsBlock());
  app.Wait(1);
  for (const Cell cell : cleared)
    EXPECT_FALSE(CellAt(cell).ShowsBlock());
  ASSERT_TRUE(Level().Slot(choice->slot).blockShape);
  EXPECT_TRUE(Level().Slot(choice->slot).blockShape->IsActiveSelf());
}

// A block laid on a cell whose clear is still under way stays; the clear does not hide it.
TEST_F(BlockLevelTest, FillingACellStopsItsClear) {
  OpenNearlyFull();
  BlockCell& cell = CellAt({0, 1});
  cell.Clear(0);
  app.Wait(0.1f);
  cell.PlaceBlock("block_placement/block_red");
  app.Wait(0.6f);
  EXPECT_TRUE(cell.ShowsBlock());
}

// A press that is let go without a drag leaves the board as it was and the piece in its slot.
TEST_F(BlockLevelTest, ATapPlacesNothing) {
  OpenNearlyFull();
  const ShapeContainer& slot = Level().Slot(1);
  app.Tap(slot.GlobalPosition());
  app.Wait(0.5f);
  int filled = 0;
  for (int x = 0; x < 9; ++x)
    filled += Level().Rules().board().At({x, 0}).isFilled ? 1 : 0;
  EXPECT_EQ(filled, 0);
  EXPECT_TRUE(slot.blockShape->IsActiveSelf());
  EXPECT_EQ(slot.blockShape->Position(), Vec2(0));
}

int FilledCells(const Orvane::Board& board) {
  int filled = 0;
  for (int y = 0; y < board.Side(); ++y) {
    for (int x = 0; x < board.Side(); ++x)
      filled += board.At({x, y}).isFilled ? 1 : 0;
  }
  return filled;
}

// Undo takes the last piece off the board and back into its slot; the piece that refilled the slot
// goes, and there is nothing more to undo.
TEST_F(BlockLevelTest, UndoBringsThePieceBack) {
  OpenEmpty();
  const Ref<BlockShape> piece = Level().Slot(0).blockShape;
  const Orvane::Board& board = Level().Rules().board();
  std::optional<Cell> origin;
  for (int y = 0; y < 9 && !origin; ++y) {
    for (int x = 0; x < 9 && !origin; ++x) {
      const Cell at{x, y};
      if (Orvane::FitsAt(board, piece->shape, at) &&
          !board.LinesCompletedBy(piece->shape.CellsAt(at)).Any()) {
        origin = at;
      }
    }
  }
  ASSERT_TRUE(origin);
  const int before = FilledCells(board);
  DragOnto(0, piece->shape.CellsAt(*origin));
  ASSERT_EQ(FilledCells(board), before + static_cast<int>(piece->shape.Tiles().size()));
  UntilInput();
  app.Tap("Booster0");
  app.Tap("UseBooster");
  app.Wait(3);
  EXPECT_EQ(FilledCells(board), before);
  EXPECT_EQ(Level().Slot(0).blockShape, piece);
  EXPECT_TRUE(piece->IsActiveSelf());
  EXPECT_FALSE(Level().canUseUndo());
}

// With the rotate booster on, a tap turns a piece a quarter round and places nothing.
TEST_F(BlockLevelTest, RotateBoosterTurnsATappedPiece) {
  OpenNearlyFull();
  app.Tap("Booster5");
  app.Tap("UseBooster");
  UntilInput();
  ASSERT_TRUE(Level().IsRotateBoosterActive());
  const Ref<BlockShape> piece = Level().Slot(1).blockShape;
  const Orvane::Shape turned = piece->shape.Rotated();
  const int before = FilledCells(Level().Rules().board());
  app.Tap(Level().Slot(1).GlobalPosition());
  app.Wait(0.6f);
  EXPECT_EQ(piece->shape, turned);
  EXPECT_EQ(FilledCells(Level().Rules().board()), before);
  EXPECT_TRUE(Level().IsRotateBoosterActive());
}

// Firecrackers empty up to five plain blocks where they land, for no goal.
TEST_F(BlockLevelTest, FirecrackersEmptyPlainBlocksForNoGoal) {
  OpenNearlyFull();
  const int before = FilledCells(Level().Rules().board());
  app.Tap("Booster2");
  app.Tap("UseBooster");
  app.Wait(3);
  EXPECT_EQ(FilledCells(Level().Rules().board()), before - 5);
  EXPECT_EQ(Level().Rules().goals().regular, 400);
}

// A bomb that runs out loses the level; play-on sets it back to its start and play goes on.
TEST_F(BlockLevelTest, AnExpiredBombLosesAndPlayOnRestoresIt) {
  Open(kRecord.levels, kPlainLevel,
       R"({"board": ["#........", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "........."],
           "bombs": [{"x": 0, "y": 8, "amount": 1}], "goldenTileOverride": 400})");
  const Ref<BlockShape> piece = Level().Slot(0).blockShape;
  std::optional<Cell> origin;
  for (int y = 8; y >= 0 && !origin; --y) {
    if (Orvane::FitsAt(Level().Rules().board(), piece->shape, {0, y})) origin = Cell{0, y};
  }
  ASSERT_TRUE(origin);
  DragOnto(0, piece->shape.CellsAt(*origin));
  ASSERT_TRUE(app.WaitFor([&] { return !Host().IsGameRunning; }));
  PlayOn();
  EXPECT_EQ(Level().Rules().board().At({0, 0}).bombAmount, 1);
  EXPECT_TRUE(CellAt({0, 0}).Bomb().hasBombAmount());
}

// The special tiles' lesson of level 5 keeps the pieces and the booster buttons still until the
// player closes it.
TEST_F(BlockLevelTest, TheSpecialTilesLessonHoldsThePiecesAndBoostersUntilClosed) {
  constexpr int kSpecialTilesLevel = 5;
  StartAtLevel(app, game_id::kBlockPlacement, kSpecialTilesLevel);
  GameScene& scene = Scene<GameScene>();
  ASSERT_TRUE(app.WaitFor([&] { return scene.Tutorial().CloseButtonSpot().has_value(); }));
  EXPECT_FALSE(Level().AcceptsPieces());
  EXPECT_FALSE(scene.CanInteractBooster());
  app.Tap("TutorialClose");
  EXPECT_FALSE(scene.IsLessonHeld());
  UntilInput();
  EXPECT_TRUE(scene.CanInteractBooster());
}

// The touch lock holds the scene's input for its delay, and a second ask does not lengthen it.
TEST_F(BlockLevelTest, TheTouchLockLiftsAfterItsDelay) {
  OpenEmpty();
  const InputHolds holds;
  Orvane::InputManager lock(Level(), holds);
  EXPECT_TRUE(lock.canInput(0.25f, true));
  EXPECT_FALSE(lock.canInput(0.25f, true));
  EXPECT_TRUE(holds.IsHeld());
  app.Wait(0.3f);
  EXPECT_TRUE(lock.isTouchAvailable());
  EXPECT_FALSE(holds.IsHeld());
}

// The board's tweens ease by t³ unless told otherwise.
TEST_F(BlockLevelTest, TweensEaseInByDefault) {
  OpenNearlyFull();
  Node& node = Level().Add();
  Orvane::UITween::LocalScale(Level(), node, 0, 1);
  Node& other = Level().Add();
  Orvane::UITween::LocalScale(Level(), other, 0, 1).SetEase(Ease::OutCubic);
  app.Wait(0.5f);
  EXPECT_NEAR(node.Scale().x, 0.875f, 0.03f);
  EXPECT_NEAR(other.Scale().x, 0.125f, 0.03f);
}

// The first level's hand jumps back to its slot every 2.683 s, holds still there until 1 s into
// the pass and drags to the target in the second that follows.
TEST_F(BlockLevelTest, TheTutorialHandPassRunsItsTimeline) {
  Open(1);
  const TutorialHand& hand = Scene<TutorialHand>();
  ASSERT_FALSE(hand.Route().empty());
  const Vec2 from = hand.Route().front();
  std::vector<float> restarts;
  std::vector<float> departures;
  std::optional<Vec2> last;
  // The drag eases in, so the hand leaves the slot by only a hair at first.
  constexpr float kNear = 0.01f;
  for (float time = 0; time < 9; time += Harness::kFrameSeconds) {
    app.Step();
    const Ref<kit::PointingHand> finger = app.Find<kit::PointingHand>();
    if (!finger) continue;
    const Vec2 at = finger->GlobalPosition();
    const bool atSlot = glm::distance(at, from) < kNear;
    if (last && atSlot && glm::distance(*last, from) >= kNear) restarts.push_back(time);
    if (last && !atSlot && glm::distance(*last, from) < kNear) departures.push_back(time);
    last = at;
  }
  ASSERT_GE(restarts.size(), 2u);
  EXPECT_NEAR(restarts[1] - restarts[0], 2.683f, 0.05f);
  const auto left = std::ranges::upper_bound(departures, restarts[0]);
  ASSERT_NE(left, departures.end());
  EXPECT_NEAR(*left - restarts[0], 1.f, 0.05f);
}

// A piece that fits but misses the lesson's cells goes back to its slot, and the hand starts the
// step again at once rather than going on from where it was.
TEST_F(BlockLevelTest, ALessonPieceDroppedElsewhereGoesBackAndTheHandShowsTheStepAgain) {
  Open(1);
  const TutorialHand& hand = Scene<TutorialHand>();
  ASSERT_FALSE(hand.Route().empty());
  const Vec2 from = hand.Route().front();
  int slot = 0;
  while (glm::distance(Level().Slot(slot).GlobalPosition(), from) > 1)
    ++slot;
  // Half way through a pass, the hand is on its way to the board.
  app.Wait(3.5f);
  const std::optional<Cell> elsewhere = QuietPlace(slot);
  ASSERT_TRUE(elsewhere);
  const std::vector<Cell> cells = Level().Slot(slot).blockShape->shape.CellsAt(*elsewhere);
  ASSERT_FALSE(Level().IsTutorialPlace(cells));
  DragOnto(slot, cells);
  app.Wait(0.3f);
  EXPECT_EQ(Level().TutorialStep(), 1);
  EXPECT_TRUE(Level().Slot(slot).blockShape.IsAlive());
  for (const Cell cell : cells)
    EXPECT_FALSE(Level().Rules().board().At(cell).isFilled);
  const Ref<kit::PointingHand> finger = app.Find<kit::PointingHand>();
  ASSERT_TRUE(finger);
  EXPECT_LT(glm::distance(finger->GlobalPosition(), from), 1.f);
}

}  // namespace
}  // namespace mm::block_placement
