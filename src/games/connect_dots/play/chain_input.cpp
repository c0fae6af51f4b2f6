/*
 * Turns swipes into chains of dots and finished chains into moves. While the finger is down, each
 * position goes to the chain's Reach, and ShowStep plays the looks and sounds of the step that
 * comes back. Letting go either cancels the chain or hands it to MoveResolution. From then until
 * Commit, _released is set and the chain stays as it is, because the move still needs its dots.
 * The _finger hold keeps the boosters locked from the first touch until Commit or Cancel.
 */
#include "games/connect_dots/play/chain_input.h"

#include "games/common/swipe_handler.h"
#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/specials/combos.h"
#include "games/connect_dots/specials/firecracker_previews.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/chain_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"

namespace mm::connect_dots {
namespace {

using TileSound = DuvireDizo_SoundManager::TileMisc;

constexpr int kShortestMove = 2;
constexpr float kLongChainLockSeconds = 0.5f;

}  // namespace

void ChainInput::OnCreate() {
  SwipeHandler& swipes = *_level.swipes;
  swipes.OnSwipeStarted.Subscribe(*this, &ChainInput::onDragStarted);
  swipes.OnSwipe.Subscribe(*this, &ChainInput::onDrag);
  swipes.OnSwipeEnded.Subscribe(*this, &ChainInput::onDragEnded);
  swipes.Cancelled.Subscribe(*this, [this] {
    // A released chain already belongs to a move, so a late cancel must not clear it.
    if (_released) return;
    Cancel();
    _level.tutorials->RepeatLesson();
  });
}

void ChainInput::onDragStarted(Vec2 position) {
  _level.coach->OnDragStarted();
  if (!_level.AcceptsChains()) return;
  _level.tutorials->OnDragStarted();
  // The touched dot joins the chain right away, without waiting for the finger to move.
  onDrag(position);
  _finger = _level.locks.boosterInputLock.Take();
}

void ChainInput::onDrag(Vec2 position) {
  if (!_level.AcceptsChains()) return;

  const std::optional<Cell> cell = _level.view->CellAt(position);
  Dot* dot = cell ? _level.board.DotAt(*cell) : nullptr;
  // A finger off the board or over a pinata adds nothing to the chain, but the band below still
  // follows it.
  if (dot && !dot->Is(EnumTileType::Pinata) && _level.tutorials->Allows(*dot)) {
    ShowStep(_level.chain.Reach(_level.board, *dot));
  }
  const bool closed = _level.chain.is_selected_square();
  if (closed) _level.Haptic(HAPTIC_TYPE::LIGHT);
  // A closed square has no loose end, so no band runs to the finger.
  ShowBand(closed ? std::nullopt : std::optional(_level.view->ToLocal(position)));
}

void ChainInput::onDragEnded() {
  if (_released) return;
  if (!_level.AcceptsChains() || !_level.tutorials->AcceptsRelease()) {
    Cancel();
    _level.tutorials->RepeatLesson();
    return;
  }
  _level.coach->HideLabel();
  // A chain of no dots or just one is no move and is dropped without spending anything.
  if (_level.chain.Length() < kShortestMove) {
    Cancel();
    _level.coach->check_square_tutorial();
    return;
  }

  StopDrawing();
  // Set before do_move, because Commit resets it; set afterwards, it could undo a Commit that had
  // already run and block later releases.
  _released = true;
  // A drag that began while chains were refused took no hold, though onDrag may have built a chain
  // since.
  _finger = _level.locks.boosterInputLock.Take();
  if (_level.chain.Length() >= Combos::kSmallestCombo) {
    waitComboText();
  } else {
    _level.moves->do_move();
  }
}

Task<> ChainInput::waitComboText() {
  // The hold lives in the coroutine, so it outlasts do_move and goes when the wait of half a
  // second ends.
  const InputHolds::Hold hold = _level.locks.inputLock.Take();
  _level.moves->do_move();
  co_await WaitSeconds(kLongChainLockSeconds);
}

void ChainInput::ShowStep(const ChainStep& step) {
  for (const DotLook& look : step.looks) {
    ViewOf(*look.dot).PlayAnimation(std::string(look.state));
  }
  DuvireDizo_SoundManager& sounds = *_level.soundManager;
  switch (step.kind) {
    case ChainStep::Kind::Ignored:
      // An ignored step plays no sound. The first dot also returns early below, as it has a sound
      // of its own.
      return;
    case ChainStep::Kind::Started:
      _level.tutorials->HideHand();
      sounds.PlayTileMiscSFX(TileSound::FirstDot);
      sounds.StartSelectLoop();
      ShowJoined(step.dots);
      return;
    case ChainStep::Kind::Extended:
      ShowJoined(step.dots);
      break;
    case ChainStep::Kind::Closed:
      ShowJoined(step.dots);
      ShakeSquareTiles();
      break;
    case ChainStep::Kind::SteppedBack:
      ShowLeft();
      break;
  }
  sounds.PlayGenericTapSFX();
}

void ChainInput::ShowJoined(const Dots& dots) {
  const Color color = get_color_from_id(_level.chain.HandleMultiColorMatching());
  for (Dot* dot : dots) {
    _level.view->Effects().Ripple(ViewOf(*dot).Position(), color);
    _level.previews->spawnFirecrackerPreview(*dot);
  }
}

void ChainInput::ShowLeft() {
  // A step back opens the square again, so its light and the shaking dots go as well.
  RemoveSquareAnimation();
  _level.previews->ShowOnly(_level.chain.selected_dots());
}

void ChainInput::ShakeSquareTiles() {
  const EnumTileType color = _level.chain.HandleMultiColorMatching();
  _level.view->ShowSquareLight(get_color_from_id(color));
  for (Dot* dot : _level.board.AllDots()) {
    // Dots with a state already set keep their look. They stay out of _shaking too, so
    // RemoveSquareAnimation doesn't reset them.
    if (dot->currentState || !dot->Is(color)) continue;
    _shaking.push_back(dot);
    ViewOf(*dot).PlayAnimation("dot_square");
    _level.previews->spawnFirecrackerPreview(*dot);
  }
  if (IsSquareActive()) _level.soundManager->PlayTileMiscSFX(TileSound::SquareClosed);
}

void ChainInput::RemoveSquareAnimation() {
  _level.view->ShowSquareLight(std::nullopt);
  // The list is emptied as it is taken, so calling this with no square closed touches no dots.
  for (const Dot* dot : std::exchange(_shaking, {})) {
    ViewOf(*dot).PlayAnimation("dot_unselected");
  }
}

void ChainInput::StopDrawing() {
  _level.soundManager->StopSelectedLoop();
  _level.previews->despawnAllFirecrackerPreviews();
  ShowBand(std::nullopt);
}

void ChainInput::ShowBand(std::optional<Vec2> finger) {
  // An empty chain has no last dot, and the band is then given no start. Commit and Cancel use
  // this to hide it, which is why they clear the chain first.
  const Dot* head = _level.chain.get_last_dot();
  _level.view->Band().Show(
      head ? std::optional(_level.view->PositionOf(head->location_on_map)) : std::nullopt, finger,
      get_color_from_id(_level.chain.HandleMultiColorMatching()));
}

// Ends a released chain by destroying its dots. The cells are read from the chain, so it can be
// cleared only after the loop. Resetting _released lets the next release and cancel through again.
void ChainInput::Commit() {
  _level.tutorials->OnChainCommitted();
  for (Dot* dot : _level.board.DotsAt(_level.chain.DotList())) {
    _level.moves->destroyDot(*dot);
    _level.Haptic(HAPTIC_TYPE::MEDIUM);
  }
  RemoveSquareAnimation();
  _level.chain.Clear();
  ShowBand(std::nullopt);
  _released = false;
  // The collection that commits the chain holds the boosters from here on.
  _finger.Release();
}

// Drops the chain and leaves its dots on the board. The looks are reset first, while the chain
// still knows its dots. _released isn't touched, since callers get here only when it is false.
void ChainInput::Cancel() {
  for (const Dot* dot : _level.chain.selected_dots()) {
    ViewOf(*dot).PlayAnimation("dot_unselected");
  }
  RemoveSquareAnimation();
  _level.chain.Clear();
  StopDrawing();
  _finger.Release();
}

}  // namespace mm::connect_dots
