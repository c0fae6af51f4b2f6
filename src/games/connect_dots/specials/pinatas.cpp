/*
 * Bursts the pinatas that have reached the last row, counts them towards the goal and sends a
 * pinata flying to the goal tile. CheckPinata sets this off and returns without waiting; the
 * flights, the timed unlock and the destruction run on as separate tasks.
 */
#include "games/connect_dots/specials/pinatas.h"

#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/pinata_view.h"
#include "hosting/hud/goal_tile.h"

namespace mm::connect_dots {
namespace {

constexpr float kLockSeconds = 1.5f;
constexpr float kBurstDelay = 0.2f;

}  // namespace

bool Pinatas::CheckPinata() {
  const Cells cells = TileSensor::LastRowPinata(_level.board);
  if (cells.empty()) return false;

  for (const Cell cell : cells) {
    ViewOf(*_level.board.DotAt(cell)).PinataAppearance->Reach({this, [this, cell] {
                                                                 AnimateFrameToGoal(cell);
                                                               }});
  }
  // A timer left from an earlier burst would release the new hold too soon.
  _unLockPinata.Stop();
  _unLockPinata = After(kLockSeconds, [this] { _everything.Release(); });
  DestroyPinata(cells);
  return true;
}

Task<> Pinatas::DestroyPinata(Cells cells) {
  // The chains wait for the burst's own collection, the rest for the unlock.
  const InputHolds::Hold input = _level.locks.inputLock.Take();
  // Kept in a member because the timer from CheckPinata releases it, not the end of this task.
  _everything = _level.locks.EverythingLock.Take();
  _level.soundManager->PlayPinata_ExplodeSFX();
  _level.Haptic(HAPTIC_TYPE::MEDIUM);
  co_await WaitSeconds(kBurstDelay);

  for (const Cell cell : cells) {
    _level.view->Effects().Confetti(_level.view->PositionOf(cell));
  }
  // Collection is awaited last, so the goal count and the win decision do not wait for it, but the
  // input hold lasts until it is done.
  const Task<> collection = _level.moves->CollectCells(cells);
  _level.set_dots_collected_goals({{EnumTileType::Pinata, static_cast<int>(cells.size())}});
  co_await _level.moves->DecideWin();
  co_await collection;
}

Task<> Pinatas::AnimateFrameToGoal(Cell from) {
  const Ref<HUDGoalTile> goal = _level.topBar->GoalTile(EnumTileType::Pinata);
  // Without a goal tile there is no flight; DestroyPinata counts the pinata either way.
  if (!goal) co_return;

  _level.soundManager->PlayPinata_whooshHitSFX();
  auto& pinata =
      Placed(_level.view->Effects().Add<DuvireDizoPinata>(), {.at = _level.view->PositionOf(from)});
  co_await pinata.AnimateFrameToGoal(goal);
}

}  // namespace mm::connect_dots
