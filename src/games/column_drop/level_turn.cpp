/*
 * Runs one turn, from the drop of a block until input is free again. addBlock takes an input hold,
 * saves the board and starts the drop task, which writes the block into the grid after its flight
 * and then awaits checkCombos. The clearing rules work out the whole result on the grid at once
 * and return it as phases, so during PlayPhases the grid is ahead of the screen. Moves, bombs and
 * the checks for failing and winning come after the last phase, and the holds are released at the
 * very end.
 */
#include "engine/draw/image.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/rules/drop_choice.h"
#include "games/column_drop/sound_manager.h"
#include "games/column_drop/views/block_view.h"
#include "games/column_drop/views/board_view.h"
#include "games/column_drop/views/preview_view.h"
#include "games/common/game_root.h"
#include "home/audio/haptics_manager.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm::column_drop {
namespace {

constexpr float kFlightSeconds = 0.25f;
// Shorter than the flight of 0.25 s, so the landing sound and the bounce begin 0.05 s before the
// block arrives.
constexpr float kLandingWait = 0.2f;
constexpr float kSettleWait = 0.3f;
constexpr float kFallSoundDelay = 0.2f;
constexpr float kSpecialDelay = 0.4f;
constexpr float kTrailSeconds = 1.1f;
constexpr int kWhooshCount = 3;
// Groups larger than this send their trail with a sound.
constexpr int kSmallestGroupForTrail = 3;
// On this level a group of four always gives a line clearer across.
constexpr int kAcrossOnlyLevel = 2;

using Sounds = VozozIdur_SoundManager;

}  // namespace

bool LevelManager::addBlock(int column) {
  if (getMovesRemaining() < 1 || !_grid.AcceptsDrop(column)) return false;
  // The hold stays in _dropHold across the whole task and goes at the end of checkCombos. Without
  // it a second drop could change the grid while this one is under way.
  _dropHold = _root.Holds().Take(InputHolds::Reach::Everything);
  save_board_state();
  _previewView->disableCurrentSelectedBlock();
  // Rows count from the top, so a drop lowers the counter: from 7 to 6, and the block lands in row
  // 6. The drop task reads the lowered value.
  --_grid.grid_cur_y[column];
  _drop = AnimateInsertingNewBlock(column);
  return true;
}

Task<> LevelManager::AnimateInsertingNewBlock(int column) {
  matchLock = false;
  const Preview selected = _previews.Selected();
  _previews.disableCurrentSelectedBlock();
  const Cell target{column, std::min(_grid.grid_cur_y[column], _grid.Rows() - 1)};
  _lastShot = target;

  auto& falling = _view->Effects().Add<BlockView>(_view->CellSide());
  falling.SetGlobalPosition(_previewView->SlotPosition(0));
  falling.ShowPreview(selected);
  falling.Play("vozozIdur_Block_drop");
  Animate(falling)
      .MoveToGlobal(_view->GlobalPositionOf(target), kFlightSeconds)
      .SetEase(Ease::InCubic);
  Sounds& sounds = Get<Sounds>();
  const bool isJoker = selected.mode == MODE::JOKER;
  if (isJoker) {
    sounds.PlayJokerSFX(Sounds::kJokerDropped);
  } else {
    sounds.PlayWhooshSFX(Rng().Range(0, kWhooshCount));
  }

  co_await WaitSeconds(kLandingWait);
  if (isJoker) sounds.PlayJokerSFX(Sounds::kJokerLands);
  sounds.PlayGeneralSFX(Sounds::kLanding);
  const Cell below{target.x, target.y + 1};
  if (_grid.Contains(below) && !_grid.At(below).isLinked() && !_grid.At(below).IsEmpty()) {
    _view->CellView(below).Play("vozozIdur_Block_bounce");
  }

  co_await WaitSeconds(kSettleWait);
  // The flying view goes and the cell takes over with no wait between them, so the block does not
  // vanish for a moment.
  falling.Destroy();
  Block& landed = _grid.At(target);
  landed.state = selected.state;
  landed.mode = selected.mode;
  _view->ShowCell(target, landed);
  co_await checkCombos(true, true, true);
}

Task<> LevelManager::checkCombos(bool consumeBlock, bool nextTopBarTile, bool moveChange) {
  if (nextTopBarTile && consumeBlock) {
    _previews.TickNextSelection(_grid.reCalculate_block_type_counter(), Rng());
    _previewView->Advance(_previews);
  }
  co_await PlayPhases(_clearing.checkCombos(_lastShot));
  // A call without nextTopBarTile ends after the playback: no move is counted, no bomb ticks and
  // the holds are kept.
  if (!nextTopBarTile) co_return;

  sfxCount = 0;
  if (_clearing.all_matching_combo < Clearing::kSmallestGroup) {
    reset_matching_sequence();
  } else {
    game_undo_history.clear();
  }
  // The clearing rules raise this value to the largest group but do not lower it, so it must
  // return to 0 here for the next turn.
  _clearing.all_matching_combo = 0;
  if (moveChange) {
    reduceMoves();
    CountDownBombs();
  }
  _grid.unsetAllGlassChanges();
  checkForFailureThroughFullBoard();
  checkForWinningCondition();
  if (!_grid.boardIsEmpty()) refreshNextTiles();
  // Not awaited: the holds are released while the board may still shift, and AddBlock has its own
  // isBoardMoving test to refuse drops.
  CheckRowsAndAdjustGridPosition();
  // The player may yet make the move that a filling streak brings while a fail waits.
  _dropHold.Release();
  _failHold.Release();
}

// A bomb that reaches 0 bursts on the screen, and its burst ends the level.
void LevelManager::CountDownBombs() {
  // The views come first because they are picked by hasBombAmount, which is false once a bomb at 1
  // has been counted down to 0.
  for (const Cell cell : _grid.Cells()) {
    if (_grid.At(cell).hasBombAmount()) _view->CellView(cell).CountDownBomb();
  }
  _grid.changeBombAmounts(-1);
  for (const Cell cell : _grid.ExplodedBombs()) {
    _grid.At(cell).bombAmount = kNoBomb;
  }
}

Task<> LevelManager::PlayPhases(std::vector<Phase> phases) {
  for (const Phase& phase : phases) {
    PlaySounds(phase);
    if (phase.groups > 0) increment_matching_sequence();
    for (const Trail& trail : phase.trails) {
      animateComboSwapTrail(trail);
    }
    _view->PlayPhase(phase);
    if (phase.seconds > 0) co_await WaitSeconds(phase.seconds);
  }
}

void LevelManager::PlaySounds(const Phase& phase) {
  Sounds& sounds = Get<Sounds>();
  if (phase.kind == Phase::Kind::Clear && !phase.hits.empty()) {
    sounds.PlayGeneralSFX(Sounds::kMatch);
    // The first clear of a turn plays the match sound alone; the second adds chain sound 0, the
    // third chain sound 1.
    if (sfxCount > 0) sounds.PlayMatchChainSFX(sfxCount - 1);
    ++sfxCount;
  }
  if (phase.kind == Phase::Kind::Fall && !phase.falls.empty()) {
    After(kFallSoundDelay, [this] { Get<Sounds>().PlayGeneralSFX(Sounds::kFall); });
  }
  if (phase.obstacleDestroyed) sounds.PlayDiscoSFX(Sounds::kObstacleDestroyed);
  bool split = false;
  for (const Hit& hit : phase.hits) {
    if (hit.kind == Hit::Kind::Fire) {
      sounds.PlayFirecrackerSFX(hit.mode == MODE::BOMB ? Sounds::kBombSpecial
                                                       : Sounds::kLineClearer);
    } else if (hit.kind == Hit::Kind::GlassCrack) {
      sounds.PlayGlassSFX(hit.glassBefore - 1);
    }
    split |= hit.kind == Hit::Kind::LinkSplit;
  }
  if (split) {
    sounds.PlayDiscoSFX(Sounds::kLinkSplit);
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  } else if (!phase.hits.empty()) {
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  }
}

// A group of four or more flies its special to the first plain preview.
Task<> LevelManager::animateComboSwapTrail(Trail trail) {
  // The trail is a copy because PlayPhases does not await this task, and its phases may be gone
  // before the wait here ends.
  const int slot = _previews.getNextIndex();
  Node& spark = kit::Group(_view->Effects());
  spark.SetGlobalPosition(_view->GlobalPositionOf(trail.from));
  kit::Sparkles(spark, {.width = _view->CellSide()});
  kit::Picture(spark, "kit/glow", {.width = _view->CellSide() * 1.4f});
  // Without a plain preview the slot is negative. The spark then still flies to slot 0, but the
  // return after the wait leaves the previews alone.
  kit::FlyTo(spark, _previewView->SlotPosition(std::max(slot, 0)), kSpecialDelay);
  if (trail.amount > kSmallestGroupForTrail)
    Get<Sounds>().PlayFirecrackerSFX(Sounds::kSpecialTrail);
  After(kTrailSeconds, [&spark] { spark.Destroy(); });

  co_await WaitSeconds(kSpecialDelay);
  if (slot < 0) co_return;
  const std::optional<MODE> special =
      SpecialOf(trail.amount, current_level == kAcrossOnlyLevel, Rng());
  if (special && _previews.SetSpecial(slot, *special)) _previewView->Swap(_previews, slot);
}

void LevelManager::refreshNextTiles() {
  const std::vector<int> changed =
      _previews.refreshNextTiles(_grid.reCalculate_block_type_counter(), Rng());
  _previewView->Refresh(_previews, changed);
}

Task<> LevelManager::CheckRowsAndAdjustGridPosition() {
  const int rows = _grid.GetAmountOfEmptyRowsAboveThreshold();
  if (rows <= 0) co_return;
  co_await _view->AdjustGridYPosition(rows);
  _grid.hideBoardPoints(_view->HiddenRows());
}

}  // namespace mm::column_drop
