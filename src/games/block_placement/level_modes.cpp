/*
 * Runs the time bar and the counter bombs of a level. The bar hangs on the level's pause and
 * game-over events, so whoever raises them needs no hold on the bar itself. BuildTimeBar has to
 * come before StartTimeBar, which does nothing while there is no bar. For the bombs the rules'
 * board holds the counts, and the cell views are brought in line with it afterwards.
 */
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/board_view.h"
#include "games/block_placement/views/counter_bomb.h"
#include "games/block_placement/views/time_mode_progress_bar.h"
#include "hosting/sound/top_bar_sound_manager.h"
#include "platform/preferences.h"

namespace mm::block_placement {
namespace {

// The bar spans most of the board's width just above its frame.
constexpr float kTimeBarWidthShare = 0.8f;
constexpr float kTimeBarHeight = 56;
constexpr float kTimeBarGap = 60;

}  // namespace

// With a gap of 60 and a height of 56, the bar sits 60 + 28 = 88 above boardTop.
void RarizOrud_LevelManager::BuildTimeBar(float boardTop) {
  const float width = view->Framed().Size().x * kTimeBarWidthShare;
  timeModeProgresssBar =
      Placed(_layer->Add<TimeModeProgresssBar>(static_cast<float>(timeModeInitialTimer()),
                                               Vec2(width, kTimeBarHeight)),
             {.name = "TimeBar", .at = {0, boardTop + kTimeBarGap + kTimeBarHeight / 2}});
  OnGameOverEvent.Subscribe(*timeModeProgresssBar, [bar = timeModeProgresssBar](Orvane::GameMode) {
    if (bar) bar->StopTimer();
  });
  OnGamePausedEvent.Subscribe(*timeModeProgresssBar,
                              [bar = timeModeProgresssBar](Orvane::GameMode, bool paused) {
                                // The handler holds a Ref and tests it, so an event raised after
                                // the bar is gone does nothing.
                                if (!bar) return;
                                if (paused) {
                                  bar->PauseTimer();
                                } else {
                                  bar->StartTimer();
                                }
                              });
}

// A saved game of the mode goes on with the time it had left.
void RarizOrud_LevelManager::StartTimeBar(const std::optional<Orvane::ProgressData>& record) {
  if (!timeModeProgresssBar) return;
  timeModeProgresssBar->SetTimer(record ? static_cast<float>(record->remainingTimer)
                                        : static_cast<float>(timeModeInitialTimer()));
  timeModeProgresssBar->StartTimer();
}

int RarizOrud_LevelManager::GetRemainingTimer() const {
  // Also 0 while a timed mode has no bar yet, so 0 alone does not mean that the time ran out.
  if (!currentModeSettings.addTimeLimits || !timeModeProgresssBar) return 0;
  return timeModeProgresssBar->GetRemainingTimer();
}

void RarizOrud_LevelManager::OnGameOver() {
  Get<TopBar_SoundManager>().PlaySound("levelFail");
  Orvane::GameProgressTracker(Prefs()).DeleteProgress(kGameMode);
  OnGameOverEvent.Raise(kGameMode);
}

void RarizOrud_LevelManager::PlaceBombAtRandomPlace() {
  // The rules choose the cell and record the bomb; the cells still clearing are passed along with
  // the shuffle. When no cell comes back, the view stays as it is.
  const std::optional<Cell> cell =
      rules.PlaceBombAtRandomPlace(blastModeCounter(), _bombShuffle, _clearingCells);
  if (cell) view->CellAt(*cell).PlaceBomb(blastModeCounter());
}

void RarizOrud_LevelManager::CountDownBombs() {
  const Orvane::Board& board = rules.board();
  for (int row = 0; row < board.Side(); ++row) {
    for (const Cell cell : board.GetEntireRow(row)) {
      const Orvane::Block& block = board.At(cell);
      // The count is copied from the rules, not lowered here, so a repeated call changes nothing.
      // A cell needs both the rules' bomb and its view.
      Bomb* bomb = view->CellAt(cell).thisBomb.Get();
      if (block.isBomb && bomb) bomb->CountTo(block.remainingCounter);
    }
  }
}

}  // namespace mm::block_placement
