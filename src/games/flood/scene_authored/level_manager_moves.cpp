/*
 * Carries out colour changes, undo, the Complete booster and its overlay. A change goes to
 * TurnRules first, and the result names the cells whose views then have to follow. Player moves
 * and booster changes share changeMarked, told apart by changeMoves. The booster runs as a
 * coroutine that holds input until it ends.
 */
#include "games/common/game_root.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/sound_manager.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "games/flood/scene_authored/views/tile_script.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/game_order.h"

namespace mm::flood::scene_authored {
namespace {

// How far a tile's pop waits for each tile that joined before it, and at most.
constexpr float kJoinWaveSeconds = 0.03f;
constexpr float kMostJoinWaveSeconds = 0.45f;
constexpr float kBoosterChangeSeconds = 0.3f;
constexpr int kBoosterChanges = 2;

}  // namespace

// The order matters: the views take the new colour before changeMarkedColor compares them with it,
// and counters tick before defused bombs are removed. A change that absorbs nothing recolours the
// shape but keeps its outline.
void DuzuvOzaz_LevelManager::changeMarked(int tileIndex, bool changeMoves) {
  const ChangeResult change = _rules->ChangeMarked(tileIndex, changeMoves);
  if (!change.changed) return;
  ShowShapeColor(change);
  changeMarkedColor(tileIndex);
  ShowBombs(change);
  if (!change.absorbed.empty()) updateMarkedBorder(change.defused);
  Get<DuzuvOzaz_SoundManager>().PlaySound("match");
  checkWin();
}

void DuzuvOzaz_LevelManager::ShowShapeColor(const ChangeResult& change) {
  const int color = _rules->CurrentColor();
  for (const Cell cell : _rules->Shape()) {
    tileList.at(cell)->setIndex(color);
  }
  float delay = 0;
  for (const Cell cell : change.absorbed) {
    DuzuvOzaz_TileScript& tile = *tileList.at(cell);
    tile.setMarked(true);
    tile.PlayJoin(delay);
    // Joining tiles wait 0, 0.03, 0.06 s and so on; from the sixteenth on they share the limit of
    // 0.45 s.
    delay = std::min(delay + kJoinWaveSeconds, kMostJoinWaveSeconds);
  }
}

void DuzuvOzaz_LevelManager::ShowBombs(const ChangeResult& change) {
  for (const Cell cell : change.ticked) {
    tileList.at(cell)->changeBombCounter(-1);
  }
}

void DuzuvOzaz_LevelManager::undoMove() {
  const std::optional<UndoResult> undo = _rules->undoMove();
  if (!undo) return;
  const Board& board = _rules->GetBoard();
  for (const auto& [cell, tile] : tileList) {
    if (board.At(cell).active) tile->setIndex(board.At(cell).tileIndex);
    tile->PlayRecolor(0);
  }
  if (undo->refundsMove) setMoveCountdown(1);
  for (const Cell cell : undo->raised) {
    tileList.at(cell)->changeBombCounter(1);
  }
  // Comes after the setIndex calls above, because it reads the colours back from the views.
  changeMarkedColor(_rules->CurrentColor());
  for (const Cell cell : undo->unmarked) {
    tileList.at(cell)->setMarked(false);
  }
  updateMarkedBorder({});
}

Task<> DuzuvOzaz_LevelManager::BoosterChanges() {
  // The hold lives as long as the coroutine: two changes with a wait after each make about 0.6 s.
  const InputHolds::Hold hold = root.Holds().Take(InputHolds::Reach::Everything);
  for (int change = 0; change < kBoosterChanges; ++change) {
    // The first change can win the stage, and the second is then skipped.
    if (IsPlaying()) changeToAdjacentColor();
    co_await WaitSeconds(kBoosterChangeSeconds);
  }
}

void DuzuvOzaz_LevelManager::changeToAdjacentColor() {
  _rules->StartBoosterChange();
  // Passing false keeps the change from counting the bombs down; without a colour to offer,
  // nothing changes.
  if (const std::optional<int> color = _rules->NextBoosterColor()) changeMarked(*color, false);
}

void DuzuvOzaz_LevelManager::activateBoosterOverlay(bool visible, int /*boosterIndex*/) {
  // Repeating the current state does nothing, and before the first setup there is no board to
  // raise.
  if (visible == _overlayShown || !_rules) return;
  _overlayShown = visible;
  const SortingLayer layer = visible ? SortingLayer::Front : SortingLayer::Default;
  const int band = visible ? kOverlayBand : 0;
  mainBoard->SetSortOrder(visible ? game_order::Front(kOverlayBand) : game_order::Board(-5), layer);
  _layers.changeBorderSorts(band, layer);
  for (const Ref<DuzuvOzaz_TileScript>& button : pickableList) {
    button->setIconSort(visible ? std::optional(band + 1) : std::nullopt);
  }
  _boosterFrame->SetActive(visible);
}

}  // namespace mm::flood::scene_authored
