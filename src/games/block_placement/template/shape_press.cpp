/*
 * Decides whether a press may pick up a piece and whether its release may try a drop.
 */
#include "games/block_placement/template/shape_press.h"

namespace mm::block_placement::Orvane {
namespace {

constexpr int kFirstTutorialStep = 1;
constexpr int kLastTutorialStep = 3;

}  // namespace

bool CanBeMoved(int currTutorialStep, ShapeSlot slot) {
  if (currTutorialStep < kFirstTutorialStep || currTutorialStep > kLastTutorialStep) return true;
  // Step 1 matches `Left`, whose value is 0, and step 3 matches `Right`.
  return static_cast<int>(slot) == currTutorialStep - kFirstTutorialStep;
}

bool ShapePress::OnPointerDown(const PressState& state) {
  shouldDrag_ = !state.gamePaused && !state.level_finished && !state.tilePicked &&
                state.canPressShape && CanBeMoved(state.currTutorialStep, slot_);
  // Cleared on the next press rather than on release, so `dragHappened` can still be read after
  // `OnPointerUp`.
  dragHappened_ = false;
  return shouldDrag_;
}

void ShapePress::OnDrag() {
  if (shouldDrag_) dragHappened_ = true;
}

bool ShapePress::OnPointerUp() {
  const bool drop = shouldDrag_;
  shouldDrag_ = false;
  return drop;
}

}  // namespace mm::block_placement::Orvane
