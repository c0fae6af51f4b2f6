#include "core/logging/wexa_logger.h"
#include "games/block_placement/audio_controller.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/board_view.h"
#include "games/block_placement/views/time_mode_progress_bar.h"

namespace mm::block_placement {
namespace {

using Orvane::GameOverReason;

constexpr int kRescueLines = 3;
constexpr float kTimeOverSeconds = 15;
constexpr float kRescueCheckDelay = 0.5f;
constexpr float kClearStepSeconds = 0.03f;

}  // namespace

void RarizOrud_LevelManager::PerfromRescueAction(GameOverReason reason) {
  if (reason == GameOverReason::GRID_FILLED) {
    ClearBoardLinesForRescue(kRescueLines);
    return;
  }
  if (reason == GameOverReason::BOMB_BLAST) {
    RemoveCriticalBombs();
  } else if (reason == GameOverReason::TIME_OVER && currentModeSettings.addTimeLimits) {
    timeModeProgresssBar->AddTime(kTimeOverSeconds);
    // A bar that ran out has stopped its tick; the seconds given back must run and show.
    timeModeProgresssBar->ResumeTimer();
  } else {
    return;
  }
  // The board that still takes none of the pieces gets its middle lines cleared as well.
  if (!CheckBlockShapeCanPlaced()) ClearBoardLinesForRescue(kRescueLines);
}

void RarizOrud_LevelManager::ClearBoardLinesForRescue(int customAmount) {
  WexaLogger::Log(*this, "Clear Board Lines For Rescue");
  const Orvane::RescueClear clear = rules.ClearBoardLinesForRescue(customAmount);
  lastBlockShapes.clear();
  for (const std::vector<Cell>& line : clear.clearedByLine) {
    for (size_t k = 0; k < line.size(); ++k)
      view->CellAt(line[k]).Clear(kClearStepSeconds * static_cast<float>(k));
  }
  if (clear.lines.empty()) return;
  Get<AudioController>().PlayLineBreakSound(false);
  WaitCheckPlacement(kRescueCheckDelay, false);
}

void RarizOrud_LevelManager::RemoveCriticalBombs() {
  for (const Cell cell : rules.RemoveCriticalBombs())
    view->CellAt(cell).ClearBombExplicitly();
}

}  // namespace mm::block_placement
