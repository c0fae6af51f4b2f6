/*
 * Carries a collection from its scoring to a refilled board, and then settles how the move ends.
 * do_move and CollectCells both lead into collect_selected_dots, which scores the selection,
 * pauses on a win, hides and empties its dots, lets tiles fall, and then leaves the board to a
 * bursting pinata or releases it. Scoring and the refill list look dots up through the board, so
 * both must come before RemoveDots empties the cells. _falling is taken at the start and given
 * back by ReleaseBoard, or earlier by a win. use_move follows do_move's collection and decides a
 * loss.
 */
#include "games/connect_dots/play/move_resolution.h"

#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "games/common/game_root.h"
#include "games/connect_dots/play/chain_input.h"
#include "games/connect_dots/play/shuffler.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/combos.h"
#include "games/connect_dots/specials/firecrackers.h"
#include "games/connect_dots/specials/gift_boxes.h"
#include "games/connect_dots/specials/multicolor_dots.h"
#include "games/connect_dots/specials/pinatas.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using Sounds = DuvireDizo_SoundManager;

constexpr float kSpendMoveDelay = 0.2f;
constexpr float kWinPause = 0.3f;
constexpr float kChargeTransitionSeconds = 0.09f;
constexpr float kSyncAnimationsDelay = 3;
constexpr float kEndOfMovePoll = 0.3f;
constexpr float kLossDelay = 1;
constexpr int kFewMoves = 5;

}  // namespace

Task<> MoveResolution::do_move() {
  // Not awaited, so the collection does not stand still for kSpendMoveDelay while the counter
  // waits to drop.
  UpdateRemainingMoves();
  co_await collect_selected_dots(SelectChain(_level.board, _level.chain));
  use_move();
}

// No coroutine of its own: the selection is made from the board as it stands at the call, and the
// collection's task is handed straight to the caller.
Task<> MoveResolution::CollectCells(const Cells& cells) {
  return collect_selected_dots(SelectCells(_level.board, cells));
}

Task<> MoveResolution::UpdateRemainingMoves() {
  co_await WaitSeconds(kSpendMoveDelay);
  _level.set_moves_remaining(std::max(0, _level.movesRemaining - 1));
  // Tests for equality, so the cue belongs to the step from 6 to 5 and stays silent from 5 to 4.
  // The count stops at 0.
  if (_level.movesRemaining == kFewMoves) _level.topBar->PlayFiveLeft();
}

Task<> MoveResolution::collect_selected_dots(Selection selection) {
  // An empty selection leaves before any hold is taken, so nothing has to be released for it.
  if (selection.now_empty_dots.empty()) co_return;
  // A sync still pending from the last release would otherwise run in the middle of this
  // collection.
  _syncAnimations.Stop();
  // Until the collection ends, when the board is released or a pinata's collection carries on.
  const InputHolds::Hold boosters = _level.locks.boosterInputLock.Take();
  _falling = _level.locks.FallingTiles.Take();
  _level.coach->HideEffect();
  // Read before RemoveDots commits the chain, because the sound that depends on it plays only
  // after the removal.
  const bool squareWasActive = _level.input->IsSquareActive();
  if (!selection.chain.empty()) UnSelectedTiles();

  const Dots giftBoxListToUpdate = Score(selection);
  // Comes after Score, which has just updated the goals that decide the win.
  co_await DecideWin();

  // Gathers the dots while their cells still hold them; after RemoveDots the same lookup would
  // find nothing.
  Refill refill{_level.board.DotsAt(selection.now_empty_dots)};
  if (selection.dont_spawn_from_same_index) refill.avoid = selection.match_index;
  co_await RemoveDots(selection);

  if (squareWasActive) _level.soundManager->PlayTileMiscSFX(Sounds::TileMisc::SquareCollected);
  StartFalling(refill);
  // Gift boxes are handled once the first fall has begun. A second Fall then fills what they
  // leave, this time with no index to avoid.
  if (_level.giftBoxes->NeedUpdating(giftBoxListToUpdate)) {
    co_await _level.giftBoxes->HandleGiftBoxLogicAndAnimation(giftBoxListToUpdate);
    refill.avoid.reset();
    Fall(refill);
    _level.multicolor->MulticolorLeftOvers();
  }

  _level.combos->MakeSquareFirecrackers(selection.dotList2Rockets);
  _level.charges->UpdateChargeAnimation();
  // Lets the tiles land before the bump sounds and before pinatas and possible plays are looked
  // at.
  co_await WaitSeconds(DotView::kFallSeconds);

  _level.soundManager->PlayTileBumpSFX();
  // The fall has already used up kFallSeconds of the coach's waiting time, so that part is taken
  // off.
  _level.coach->CheckLater(SquareCoach::squareWaitTime - DotView::kFallSeconds);
  // A bursting pinata starts a collection of its own, which releases the board in the end.
  if (!_level.pinatas->CheckPinata()) ReleaseBoard();
}

Task<> MoveResolution::DecideWin() {
  // Without a win there is no pause, and _falling stays held for the rest of the collection.
  if (!_level.CheckForWin()) co_return;
  _falling.Release();
  co_await WaitSeconds(kWinPause);
}

// Needs the selected dots still in their cells: the goal count at the end finds them with DotsAt.
// The gift boxes are returned because they are animated only after the first fall.
Dots MoveResolution::Score(const Selection& selection) {
  if (selection.isSquare) WexaLogger::Log(*this, "Selected square");
  _level.firecrackers->Fire(selection.reaction);
  _level.combos->OnCollected(selection.ComboAmount());
  const Dots giftBoxes = _level.giftBoxes->CheckForGifts(selection);
  _level.charges->CheckCharge(selection);
  _level.cameras->FlashFor(selection);
  _level.set_dots_collected_goals(
      ChangeGoalsForAllCollectedTiles(_level.board.DotsAt(selection.now_empty_dots)));
  _level.soundManager->PlayGenericSFX(Sounds::Generic::Collect);
  return giftBoxes;
}

// Pinatas, cameras and gift boxes are never selected, and keep what they are playing.
void MoveResolution::UnSelectedTiles() {
  // MakeFixture leaves no dot in the cells of cameras and gift boxes, so AllDots passes them over
  // already and only pinatas need the test.
  for (const Dot* dot : _level.board.AllDots()) {
    if (!dot->Is(EnumTileType::Pinata)) ViewOf(*dot).SetSelected(false);
  }
}

// Takes the selection by value, which keeps it alive in the coroutine across the waits.
Task<> MoveResolution::RemoveDots(Selection selection) {
  if (_level.charges->HasTransitions()) co_await WaitSeconds(kChargeTransitionSeconds);
  if (!selection.chain.empty()) _level.input->Commit();
  DestroyDots(selection);
  _level.charges->TriggerTransitions("transition");
  // The cells are empty by now, but the refill has to wait for the rockets, or new tiles would
  // fall among dots that are still showing.
  co_await WaitUntil([this] { return !_level.firecrackers->AreFlying(); });
}

// The dots that firecrackers hit stay in sight until the rockets reach them.
void MoveResolution::DestroyDots(const Selection& selection) {
  // Must run before the loop that empties the cells, since DotsAt finds the chosen dots through
  // them.
  for (Dot* dot : _level.board.DotsAt(selection.chosen)) {
    // Asked before destroyDot, which hides the view and would make this test fail.
    if (ViewOf(*dot).IsActiveSelf() && !dot->isSkippingAnimation)
      _level.Haptic(HAPTIC_TYPE::MEDIUM);
    destroyDot(*dot);
  }
  // Covers more than the chosen dots: one that is only listed here loses its cell while its view
  // goes on showing.
  for (Dot* dot : _level.board.DotsAt(selection.now_empty_dots)) {
    _level.board.Empty(dot->location_on_map);
  }
}

void MoveResolution::destroyDot(Dot& dot) {
  const bool bursts = IsPlainColor(dot.match_index) || dot.isMulticolor;
  // A dot that is already hidden does not burst again, so a second call changes nothing on screen.
  // The burst needs the view's position and comes before the hiding.
  if (ViewOf(dot).IsActiveSelf() && bursts && !dot.isSkippingAnimation) {
    _level.view->Effects().BurstDot(dot, ViewOf(dot).Position());
  }
  ViewOf(dot).SetActive(false);
}

void MoveResolution::StartFalling(Refill& refill) {
  // Has to look for gaps before Fall closes them.
  for (const Dot* dot : DotsUnderGaps(_level.board)) {
    ViewOf(*dot).PlayAnimation("dot_bounce");
  }
  _level.soundManager->PlayTileWhooshSFX();
  _level.charges->TriggerTransitions("end");
  Fall(refill);
}

void MoveResolution::Fall(Refill& refill) {
  Board& board = _level.board;
  // Every new dot drops from the same height, scaled to the board: 7 rows give 14 times
  // DISTANCE_BW_DOTS.
  const float dropHeight = DISTANCE_BW_DOTS * 2 * static_cast<float>(board.Rows());
  // Brings the palette up to date with the remaining goals before FallingTiles draws on it for
  // this refill.
  _level.palette.RetireFinishedPinatas(_level.goalsRemaining);
  for (const auto [dot, isNew] : FallingTiles(board, refill, _level.palette, _level.rng)) {
    // The grid is already settled here: location_on_map is where the dot ends up, and only its
    // view still has to travel there.
    const Vec2 place = _level.view->PositionOf(dot->location_on_map);
    if (isNew) {
      ViewOf(*dot).DropTo(place, dropHeight);
    } else {
      ViewOf(*dot).FallTo(place);
    }
  }
  _level.charges->SetChargeColor();
}

void MoveResolution::ReleaseBoard() {
  // Lets go first; if no play is left, the shuffler takes holds of its own.
  _falling.Release();
  _level.shuffler->CheckForPlays();
  // Kept in a member so that the next collection can stop it.
  _syncAnimations = After(kSyncAnimationsDelay, [this] { SyncAnimations(); });
}

void MoveResolution::SyncAnimations() {
  _level.giftBoxes->SyncGiftBoxAnimation();
  _level.multicolor->SyncMultiColor();
  _level.cameras->SyncCameraAnimation();
}

Task<> MoveResolution::use_move() {
  Cameras& cameras = *_level.cameras;
  // Reading the camera flag also clears it, so a camera alone costs one round of 0.3 seconds. In
  // that round the pinata and charge checks are skipped, and the next round asks them.
  while (std::exchange(cameras.isCameraInprocess, false) || _level.pinatas->isPinataLock() ||
         _level.charges->isChargeInprocess()) {
    co_await WaitSeconds(kEndOfMovePoll);
  }
  // Taken and reset even when moves remain, so that the delay does not carry over to a later move.
  const float cameraDelay = std::exchange(cameras.cameraDelay, 0.f);
  if (_level.movesRemaining > 0) co_return;

  // While the loss waits, the player keeps off the board and the boosters; once it is decided, the
  // road keeps them off.
  const InputHolds::Hold waiting = _level.root.Holds().Take(InputHolds::Reach::Everything);
  co_await WaitSeconds(cameraDelay + kLossDelay);
  // Photos on their way, or a blast still to come, may yet win the level.
  co_await WaitUntil([this] { return _level.IsSettled(); });
  // Asked again because the waits above leave time for the count to change.
  if (_level.movesRemaining > 0) co_return;
  if (!_level.level_complete()) _level.Lose();
}

}  // namespace mm::connect_dots
