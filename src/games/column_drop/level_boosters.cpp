/*
 * Carries out undo, firecrackers, the joker and the play-on for LevelManager. Undo restores the
 * snapshot that save_board_state pushed last. Firecrackers and the joker first start a
 * FirecrackerBooster animation, whose events, subscribed in OnCreate, lead back to
 * firecrackerExplodeBlock and joker, where the board or the previews change. Firecracker and
 * revive clears both go through explodeTiles.
 */
#include "core/logging/wexa_logger.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/sound_manager.h"
#include "games/column_drop/views/block_view.h"
#include "games/column_drop/views/board_view.h"
#include "games/column_drop/views/preview_view.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/sound/top_bar_sound_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm::column_drop {
namespace {

constexpr float kUndoFlightSeconds = 0.3f;
constexpr float kUndoSortSeconds = 1.1f;
constexpr float kJokerTurnSeconds = 0.4f;
constexpr float kJokerSortSeconds = 1;

using Sounds = VozozIdur_SoundManager;

}  // namespace

std::vector<BoosterAction> LevelManager::Boosters() {
  return {{.id = PlatformGames::Undo,
           .apply = [this] { undo_move(); },
           .canUse = [this] { return canUseUndo(); }},
          {.id = PlatformGames::Remove, .apply = [this] { startFirecrackers(); }},
          {.id = PlatformGames::Joker, .apply = [this] { launchJoker(); }}};
}

void LevelManager::OnUnknownBooster(int /*boosterId*/) {
  WexaLogger::Log(*this, "Unknown booster used");
}

void LevelManager::OnBoosterOverlay(bool shown, int boosterId) {
  activateBoosterOverlay(shown, shown ? boosterId : 0);
}

void LevelManager::launchJoker() {
  FirecrackerBooster& flight = Get<FirecrackerBooster>();
  if (BlockView* current = _previewView->Slot(0)) flight.AssignJokerTarget(*current);
  flight.AnimateJokerBooster(FirecrackerBooster::kCurved);
}

// The whole board is kept, glass, nails and bomb counters with their start amounts included, so
// that an undo gives back exactly what the drop changed.
void LevelManager::save_board_state() {
  game_undo_history.push_back({.saved_board_data = _grid,
                               .saved_camera_y_pos = _view->BoardY(),
                               .previous_selection_data = _previews.Saved(),
                               .undo_next_block = true});
}

Task<> LevelManager::undo_move() {
  if (game_undo_history.empty()) {
    WexaLogger::Log(*this, "Nothing to undo!");
    co_return;
  }
  // A running drop may still change the board and the previews, so the restore waits for its end.
  if (_drop.IsRunning()) co_await _drop;
  Sounds& sounds = Get<Sounds>();
  sounds.PlayUndoSFX();
  sounds.PlayJokerSFX(Sounds::kJokerUndo);

  // The record is moved out first, because pop_back destroys the element.
  const GameUndoData record = std::move(game_undo_history.back());
  game_undo_history.pop_back();
  // decreasedColumns is carried over from the present grid, so the undo leaves it as it stands now
  // instead of taking the snapshot's.
  const std::vector<int> hidden = _grid.decreasedColumns;
  _grid = record.saved_board_data;
  _grid.decreasedColumns = hidden;
  _view->ShowAll(_grid);
  _view->SetBoardY(record.saved_camera_y_pos, true);
  _previews.animateBlockReversingBlockPlacement(record.previous_selection_data,
                                                record.previous_selection_data.front());
  _previewView->Reverse(_previews);

  // Comes last, since it flies the block view that stands in slot 0 once the previews are
  // reversed.
  reverseLastBlockPosition();
}

// The current block flies back from where the undone drop landed it.
Task<> LevelManager::reverseLastBlockPosition() {
  const Ref<BlockView> current = _previewView->Slot(0);
  if (!current || !_lastShot) co_return;
  // Home is read before the view jumps to the landing cell; read later, the flight would end where
  // it starts.
  const Vec2 home = current->Position();
  current->SetGlobalPosition(_view->GlobalPositionOf(*_lastShot));
  current->SetSortOrder(game_order::kFlying);
  current->Play("vozozIdur_Block_Undo_Reverse");
  Animate(*current).MoveTo(home, kUndoFlightSeconds).SetEase(Ease::Linear);
  co_await WaitSeconds(kUndoFlightSeconds);
  // The view can go away during a wait, so the Ref is tested again after each one.
  if (!current) co_return;
  kit::Sparkles(*current, {.width = current->Side()});
  // kUndoSortSeconds counts from the start of the flight: 1.1 less the 0.3 already flown leaves
  // 0.8 seconds.
  co_await WaitSeconds(kUndoSortSeconds - kUndoFlightSeconds);
  if (current) current->ClearSortOrder();
}

void LevelManager::startFirecrackers() {
  std::vector<Cell> candidates;
  const float bottomBar = _view->Window().min.y;
  for (const Cell cell : _grid.Cells()) {
    // Global y grows upwards, so this keeps cells above the window's lower edge and spares blocks
    // that have not scrolled into view.
    if (_view->GlobalPositionOf(cell).y > bottomBar) candidates.push_back(cell);
  }
  _firecrackerCells = _grid.getRandomBlocks(candidates, Rng());
  blocksToExplode.clear();
  // The flight aims at nodes while the clear needs cells, so both lists are kept until the last
  // hit.
  for (const Cell cell : _firecrackerCells) {
    blocksToExplode.emplace_back(&_view->CellView(cell));
  }
  FirecrackerBooster& flight = Get<FirecrackerBooster>();
  flight.AssignFirecrackerTargets(blocksToExplode);
  flight.PlayFirecrackerAnimation();
}

void LevelManager::firecrackerExplodeBlock(Ref<Node> target) {
  // A target that is not on the list, such as one already hit, is ignored. With three targets, the
  // first two hits only bump their blocks; the third empties the list and starts the clear.
  if (std::erase(blocksToExplode, target) == 0) return;
  if (target) kit::Bump(*target);
  if (!blocksToExplode.empty()) return;
  Get<Sounds>().PlayFirecrackerBoosterSFX();
  explodeTiles(std::exchange(_firecrackerCells, {}));
}

Task<> LevelManager::joker() {
  Get<Sounds>().PlayJokerSFX(Sounds::kJokerBooster);
  // Slot 0 is read after a running drop has ended, so the joker goes to the block that is current
  // by then.
  if (_drop.IsRunning()) co_await _drop;
  const Ref<BlockView> current = _previewView->Slot(0);
  if (current) {
    current->SetSortOrder(game_order::kLifted);
    current->Play("vozozIdur_Block_Joker_Transform");
  }
  co_await WaitSeconds(kJokerTurnSeconds);
  // The queue gets its joker even if there is no view to draw it; the return below skips only the
  // display.
  _previews.setCurrentBlockToJoker();
  if (!current) co_return;
  current->ShowPreview(_previews.Selected());
  co_await WaitSeconds(kJokerSortSeconds);
  if (current) current->ClearSortOrder();
}

// Booster and revive clears end as a drop does: previews, scroll and the win are checked once
// every chain that they set off has settled.
Task<> LevelManager::explodeTiles(std::vector<Cell> cells) {
  // Blocks drops and booster buttons until the phases have played and the previews are refreshed.
  _clearHold = _root.Holds().Take(InputHolds::Reach::Everything);
  for (const Cell cell : cells) {
    Block& block = _grid.At(cell);
    if (!block.isLinked()) continue;
    block.linkSplit = true;
    _grid.splitLinks(cell);
  }
  co_await PlayPhases(_clearing.comboFound(std::move(cells)));
  _clearing.all_matching_combo = 0;
  _grid.unsetAllGlassChanges();
  // An emptied board needs no new previews; checkForWinningCondition below ends the level instead.
  if (!_grid.boardIsEmpty()) refreshNextTiles();
  _clearHold.Release();
  CheckRowsAndAdjustGridPosition();
  checkForWinningCondition();
}

std::vector<Cell> LevelManager::RowsToExplode(int count) const {
  std::vector<Cell> cells;
  const int top = _grid.GetTopNonEmptyRowIndex();
  // With top row 3, a count of 4 and 6 rows, this takes rows 3, 4 and 5 and stops at the grid's
  // end.
  for (int row = top; row < top + count && row < _grid.Rows(); ++row) {
    for (const Cell cell : _grid.getHorizontalBlocks(row)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

void LevelManager::Revive(FailMode failMode) {
  reset_matching_sequence();
  PlatformGames& host = _root.Host();
  TopBar_SoundManager& sounds = Get<TopBar_SoundManager>();
  // A bomb revive resets the bomb counters and keeps the undo history. The other revives clear it,
  // so no undo can go back past the moves or rows that they grant.
  if (failMode == FailMode::Bomb) {
    _grid.restoreBombAmounts();
    _view->ShowAll(_grid);
  } else {
    game_undo_history.clear();
    // checkForFailureThroughFullBoard sets the type: 2 is a full board with no moves left, 1 a
    // full board with moves left, 0 only a lack of moves. So type 2 gets both remedies, and -1
    // gets none.
    switch (reviveType) {
      case 2:
        sounds.PlayReviveSfx(0);
        setupMovesLimit(host.ExtraMoves, false);
        explodeTiles(RowsToExplode(host.ExtraSpace));
        break;
      case 1:
        sounds.PlayReviveSfx(1);
        explodeTiles(RowsToExplode(host.ExtraSpace));
        break;
      case 0:
        sounds.PlayReviveSfx(0);
        setupMovesLimit(host.ExtraMoves, false);
        break;
      default:
        break;
    }
  }
}

// The rows that a play-on clears have begun to go by then.
void LevelManager::OnPlayResumed() {
  FillPreviews();
  _previewView->Show(_previews);
  // With -1, the switch in Revive does nothing until a new failure sets a type.
  reviveType = -1;
  // waitFail took this hold and keeps it when the level fails, so input stays blocked up to here.
  _failHold.Release();
}

// Lifts or lowers every block on the board, whichever booster is chosen.
void LevelManager::activateBoosterOverlay(bool visible, int /*boosterIndex*/) {
  for (const Cell cell : _grid.Cells()) {
    BlockView& view = _view->CellView(cell);
    if (visible) {
      view.SetSortOrder(game_order::kLifted);
    } else {
      view.ClearSortOrder();
    }
  }
}

}  // namespace mm::column_drop
