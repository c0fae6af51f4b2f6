/*
 * Leads the player through the tutorial steps with a caption, a limit on which piece may move,
 * blocks laid in advance and a hand that shows the drag. The state is tutorial_active: 1 to 3 name
 * the running step, and 0 means that free play has begun. AdvanceTutorial changes it and then
 * calls ShowTutorialStep, which sets up whatever the new value asks for.
 */
#include <array>

#include "games/block_placement/hand_tutorial.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/board_view.h"

namespace mm::block_placement {
namespace {

struct StepOfTutorial {
  const char* caption;
  int slot;
  // Which slot's piece may move: 1 the left, 2 the centre, 3 the right.
  int currTutorialStep;
};

// Steps 1 to 3 teach a row, a column and a box; the last entry is free play.
constexpr std::array<StepOfTutorial, 4> kSteps{{
    {"Complete Rows!", 1, 2},
    {"Complete Columns!", 0, 1},
    {"Complete Squares!", 2, 3},
    {"Complete shapes to reach the goal!", -1, 4},
}};
constexpr int kFreePlay = 4;
constexpr float kFirstWait = 2;
constexpr float kRestartWait = 0.1f;
constexpr float kLayoutDelay = 0.5f;
constexpr const char* kPlainBlock = "block_placement/block_stone";

}  // namespace

void RarizOrud_LevelManager::ShowTutorialStep() {
  // Every value below 1 shows the fourth entry, free play.
  const int step = tutorial_active > 0 ? tutorial_active : kFreePlay;
  const StepOfTutorial& shown = kSteps[static_cast<size_t>(step - 1)];
  tutorial->ShowCaption(shown.caption);
  currTutorialStep = shown.currTutorialStep;
  if (step > 1) {
    // The step is captured by value, since tutorial_active may have moved on when the delay ends.
    After(kLayoutDelay, [this, step] {
      for (const Cell cell : level.TutorialBlocks(step)) {
        rules.PlaceBlockIIncognito(cell, false);
        view->CellAt(cell).PlaceBlock(kPlainBlock);
      }
      ShowTutorialTargets();
    });
  }
  if (step == kFreePlay) {
    tutorial->killHandMovement();
    return;
  }
  ShowTutorialTargets();
  Vec2 to{0};
  const std::vector<Cell> targets = level.TutorialTargets(step);
  // Sums to the mean of the centres: x of 100 and 200 give 50 + 100 = 150. With no targets the
  // loop never divides.
  for (const Cell cell : targets)
    to += view->GlobalCentreOf(cell) / static_cast<float>(targets.size());
  // Free play has slot −1 and must have returned above.
  const Vec2 from = slots[static_cast<size_t>(shown.slot)]->GlobalPosition();
  float delay = 0;
  if (step == 1) delay = std::exchange(firstWait, false) ? kFirstWait : kRestartWait;
  tutorial->animate_hand(from, to, delay);
}

void RarizOrud_LevelManager::AdvanceTutorial() {
  if (tutorial_active < 1) return;
  // Goes 1, 2, 3, then 0.
  tutorial_active = tutorial_active < static_cast<int>(kSteps.size()) - 1 ? tutorial_active + 1 : 0;
  if (tutorial_active == 0) supply.SetTutorialActive(false);
  ShowTutorialStep();
}

}  // namespace mm::block_placement
