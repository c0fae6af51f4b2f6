/*
 * Checks when a pointer press on an offered piece is accepted, and how that answer governs the
 * drags and the release that follow.
 */
#include <gtest/gtest.h>

#include "games/block_placement/template/shape_press.h"

namespace mm::block_placement::Orvane {
namespace {

TEST(ShapePress, RefusesPressesTheGameCannotTake) {
  // Each state sets a single field, so a failure names the one condition that let the press
  // through.
  const std::vector<std::pair<PressState, const char*>> refused{
      {{.gamePaused = true}, "paused"},
      {{.level_finished = true}, "level finished"},
      {{.tilePicked = true}, "another piece held"},
      {{.canPressShape = false}, "another piece handled"},
      {{.currTutorialStep = 1}, "tutorial wants the left piece"},
  };
  for (const auto& [state, why] : refused) {
    ShapePress press(ShapeSlot::Centre);
    EXPECT_FALSE(press.OnPointerDown(state)) << why;
  }
  ShapePress press(ShapeSlot::Centre);
  EXPECT_TRUE(press.OnPointerDown({.currTutorialStep = 2}));
}

TEST(ShapePress, TutorialStepsFreeOneContainerEach) {
  EXPECT_TRUE(CanBeMoved(1, ShapeSlot::Left));
  EXPECT_TRUE(CanBeMoved(2, ShapeSlot::Centre));
  EXPECT_TRUE(CanBeMoved(3, ShapeSlot::Right));
  EXPECT_FALSE(CanBeMoved(3, ShapeSlot::Left));
  EXPECT_TRUE(CanBeMoved(-1, ShapeSlot::Right));
}

// A release drops the piece only after an accepted press that was not taken away.
TEST(ShapePress, OnlyAnAcceptedPressDrops) {
  ShapePress press(ShapeSlot::Left);
  ASSERT_TRUE(press.OnPointerDown({}));
  press.OnDrag();
  EXPECT_TRUE(press.dragHappened());
  EXPECT_TRUE(press.OnPointerUp());

  // The same object is pressed again after a finished drag, so the refusal must leave no trace of
  // the first press: dragHappened() has to read false although it was true before.
  ASSERT_FALSE(press.OnPointerDown({.tilePicked = true}));
  press.OnDrag();
  EXPECT_FALSE(press.dragHappened());
  EXPECT_FALSE(press.OnPointerUp());

  ASSERT_TRUE(press.OnPointerDown({}));
  press.ForceRelease();
  EXPECT_FALSE(press.OnPointerUp());
}

}  // namespace
}  // namespace mm::block_placement::Orvane
