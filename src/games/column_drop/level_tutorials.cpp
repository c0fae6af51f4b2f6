/*
 * Guides the player through the lessons of certain levels by pointing a hand, showing bubbles and
 * refusing drops that a lesson does not want. Level 1 runs on tutorial_stage, which AddBlock and
 * AnimateFirstLevel push forward in turn; levels 2 and 3 run on tutorialSteps, a list of columns
 * read through tutorialIndex. Obstacle lessons instead lift the taught cells in the sort order
 * until the tutorial closes. AddBlock is the gate for both kinds of guided drop and hands an
 * accepted column on to addBlock, which starts the turn.
 */
#include "games/column_drop/level_manager.h"
#include "games/column_drop/views/block_view.h"
#include "games/column_drop/views/board_view.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/tutorial_hand.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::column_drop {
namespace {

constexpr float kFirstPointDelay = 2;
constexpr float kNextPointDelay = 1;
constexpr float kStepPointDelay = 0.8f;
constexpr float kObstacleLessonDelay = 0.1f;
// The hand's fingertip stands a little off the middle of the cell it points at.
constexpr Vec2 kHandOffset{-0.2f, -0.22f};

struct Lesson {
  int level;
  const char* type;
  float bubble;
  const char* text;
};

// The type is the key that IsTaught tests; a type it does not know would show its text but lift no
// cell.
constexpr Lesson kObstacleLessons[] = {
    {13, "obstacle", 100, "Match next to Disco Panel to break it!"},
    {30, "glass", 400, "Match next to Glass to break it!"},
    {55, "nails", 400, "Nails keep tiles<br>in place."},
    {80, "bomb", 400, "Match the Bomb tile before it goes BOOM!"},
};

bool IsTaught(const Block& block, const std::string& type) {
  if (type == "obstacle") return block.state == STATE::BLOCKED;
  if (type == "glass") return block.glassAmount > 0;
  if (type == "nails") return block.nails;
  if (type == "bomb") return block.bombAmount > 0;
  return false;
}

}  // namespace

void LevelManager::startLevelTutorial() {
  _root.Tutorial().OnTutorialClose.Subscribe(*this, [this] {
    // An obstacle lesson sets currentTutorialType when it opens, so an empty type means that there
    // are no lifted cells to put back.
    if (currentTutorialType.empty()) {
      closeTutorialOverlay();
    } else {
      closeBlockedTutorial();
    }
  });
  if (current_level == 1) {
    tutorial_stage = 1;
    AnimateFirstLevel();
  } else if (current_level == 2) {
    tutorialSteps = {1};
  } else if (current_level == 3) {
    // Columns in the order they must be played: 2, then 0 twice. After the third drop the step
    // test lets every column pass.
    tutorialSteps = {2, 0, 0};
  }
  if (!tutorialSteps.empty()) handCor = PointTutorialHand(tutorialSteps.front(), kFirstPointDelay);
}

void LevelManager::SetLevelTutorial() {
  TutorialOverlay& overlay = _root.Tutorial();
  switch (current_level) {
    case 2:
      tutorialSet = true;
      overlay.SetTutorialBubble(-200, "Match 4 to create<br>a Firecracker!");
      return;
    case 3:
      tutorialSet = true;
      overlay.SetTutorialBubble(-300, "Match 5 to create a Double Firecracker!");
      return;
    case 8:
      tutorialSet = true;
      _root.Hud().SetStreakTutorialOverlay(true);
      overlay.SetBubbleAlignment();
      _root.ShowLesson(-590, "Streaks give you extra moves!");
      return;
    default:
      break;
  }
  for (const Lesson& lesson : kObstacleLessons) {
    if (lesson.level != current_level) continue;
    tutorialSet = true;
    waitStartTutorialType(lesson.type);
  }
}

// The type is a string of its own because the caller does not await this task, and a reference
// would outlive the argument.
Task<> LevelManager::waitStartTutorialType(std::string type) {
  co_await WaitSeconds(kObstacleLessonDelay);
  for (const Lesson& lesson : kObstacleLessons) {
    if (type != lesson.type) continue;
    currentTutorialType = type;
    setTutorialOverlaySorting(true, type);
    _root.ShowLesson(lesson.bubble, lesson.text);
  }
}

void LevelManager::closeBlockedTutorial() { setTutorialOverlaySorting(false, currentTutorialType); }

void LevelManager::closeTutorialOverlay() { _root.Hud().SetStreakTutorialOverlay(false); }

void LevelManager::setTutorialOverlaySorting(bool active, const std::string& type) {
  // Closing must pass the same type as opening. The cells are looked up again in the grid as it
  // then stands, not remembered.
  for (const Cell cell : _grid.Cells()) {
    if (!IsTaught(_grid.At(cell), type)) continue;
    BlockView& view = _view->CellView(cell);
    if (active) {
      view.SetSortOrder(game_order::kLifted);
    } else {
      view.ClearSortOrder();
    }
  }
}

// The first level lets through only the drops that its hand shows: column 1, then column 0 twice.
Task<> LevelManager::AnimateFirstLevel() {
  _hand->Hide();
  co_await PointTutorialHand(1, kFirstPointDelay);
  co_await WaitUntil([this] { return tutorial_stage != 1; });
  // Odd stages wait for a drop and even ones mark it as made. AddBlock turns 1 into 2, which ends
  // the wait above, and this line opens stage 3. It is set before the hand appears, so a quick
  // drop into column 0 counts; the wait below then ends at once on stage 4.
  tutorial_stage = 3;
  co_await PointTutorialHand(0, kNextPointDelay);
  co_await WaitUntil([this] { return tutorial_stage != 3; });
  tutorial_stage = 5;
  co_await PointTutorialHand(0, kNextPointDelay);
  co_await WaitUntil([this] { return tutorial_stage != 5; });
  _hand->Hide();
  tutorial_stage = 7;
}

Task<> LevelManager::PointTutorialHand(int column, float beforeDelay) {
  _hand->Hide();
  if (beforeDelay > 0) co_await WaitSeconds(beforeDelay);
  // A first level served narrower than its lesson has no such column to point at.
  if (!_grid.Contains({column, 0})) co_return;
  const Cell cell = _grid.getTopBlockOnColum(column);
  // The offset is meant for a cell that is BLOCK_WIDTH wide: with cells twice as wide, -0.2
  // becomes -0.4.
  const float unit = _view->CellSide() / BoardView::BLOCK_WIDTH;
  _hand->ShowTap(_view->GlobalPositionOf(cell) + kHandOffset * unit);
}

bool LevelManager::EvaluateCurrentTutorialStep(int column) const {
  return tutorialIndex >= std::ssize(tutorialSteps) || tutorialSteps[tutorialIndex] == column;
}

void LevelManager::SetNextTutorialStep() {
  if (tutorialSteps.empty()) return;
  ++tutorialIndex;
  // Stops a hand still waiting out its delay, which would otherwise come up for the step just
  // done.
  handCor.Stop();
  if (tutorialIndex < std::ssize(tutorialSteps)) {
    handCor = PointTutorialHand(tutorialSteps[tutorialIndex], kStepPointDelay);
    return;
  }
  _hand->Hide();
  _root.Tutorial().CloseTutorialBubble();
}

bool LevelManager::AddBlock(int column) {
  if (!_lifecycle.AcceptsInput() || _view->isBoardMoving()) return false;
  if (tutorial_stage != 0) {
    const auto allowed = [&](int wanted, int next) {
      // The stage moves on after addBlock has accepted the drop, so a refused one can be tried
      // again.
      if (column != wanted || !addBlock(column)) return false;
      tutorial_stage = next;
      return true;
    };
    switch (tutorial_stage) {
      case 1:
        return allowed(1, 2);
      case 3:
        return allowed(0, 4);
      case 5:
        return allowed(0, 6);
      case 7:
        return column < _grid.grid_size_x && addBlock(column);
      default:
        return false;
    }
  }
  // addBlock stands last because it changes the board; the step and width tests must have passed
  // first.
  if (!EvaluateCurrentTutorialStep(column) || column >= _grid.grid_size_x || !addBlock(column)) {
    return false;
  }
  SetNextTutorialStep();
  if (current_level == 3) {
    _root.Tutorial().ChangeTutorialBubble(-300, "Drop boosters next to each other to activate");
  }
  return true;
}

}  // namespace mm::column_drop
