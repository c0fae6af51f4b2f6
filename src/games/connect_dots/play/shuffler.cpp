/*
 * Finds out whether a play is left and, if not, reorders the board and animates the tiles to their
 * new cells. CheckForPlays waits for pinatas first, while a direct call to shuffle_map_tiles
 * starts at once. The grid changes in one step before the animation begins, so the tweens only
 * bring the views to where their dots already are. Input holds last until tween_dots_shuffle
 * releases them.
 */
#include "games/connect_dots/play/shuffler.h"

#include "engine/core/app.h"
#include "games/connect_dots/rules/shuffle.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/pinatas.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"

namespace mm::connect_dots {
namespace {

constexpr float kPinataRetrySeconds = 1.5f;
// Covers the longest toss: 0.2 delay + 0.5 gather + 0.9 huddle + 0.5 return = 2.1. A change to one
// of those times has to be carried over here, or input returns while dots still move.
constexpr float kShuffleSeconds = 2.1f;
constexpr float kGatherDelay = 0.2f;
constexpr float kGatherSeconds = 0.5f;
constexpr float kHuddleSeconds = 0.9f;
constexpr float kFastestReturn = 0.2f;
constexpr float kSlowestReturn = 0.5f;
constexpr float kHuddleRadius = 0.5f * kWorldUnit;

}  // namespace

void Shuffler::CheckForPlays() {
  // A charge about to explode changes the board, and asks again when it is done.
  if (_level.charges->isChargeInprocess() || are_plays_available(_level.board)) return;
  // Replaces an earlier wait, so that two waits cannot both end in a shuffle.
  _waitingForPinata.Stop();
  _waitingForPinata = ShuffleAfterPinata();
}

Task<> Shuffler::ShuffleAfterPinata() {
  while (_level.pinatas->isPinataLock()) {
    co_await WaitSeconds(kPinataRetrySeconds);
  }
  shuffle_map_tiles();
}

void Shuffler::shuffle_map_tiles() {
  // A second request during a running shuffle is dropped, not queued.
  if (_shuffle.IsRunning()) return;
  _everything = _level.locks.EverythingLock.Take();
  _boosters = _level.locks.boosterInputLock.Take();
  _level.coach->Hide();
  ShuffleUntilPlayable(_level.board, _level.rng);
  _shuffle = tween_dots_shuffle();
}

Task<> Shuffler::tween_dots_shuffle() {
  for (Dot* dot : _level.board.AllDots()) {
    // Tosses are not awaited one by one; they overlap, and the single wait below stands for them
    // all.
    if (!dot->Is(EnumTileType::Pinata)) Toss(dot);
  }
  co_await WaitSeconds(kShuffleSeconds);
  _everything.Release();
  _boosters.Release();
  _level.coach->check_square_tutorial();
  _level.charges->SetChargeColor();
}

Task<> Shuffler::Toss(Dot* dot) {
  // Looks draw from the effects generator, which leaves the sequence of the level's own rng
  // untouched.
  Random& looks = Application().EffectsRng();
  const Vec2 huddle{looks.Range(-kHuddleRadius, kHuddleRadius),
                    looks.Range(-kHuddleRadius, kHuddleRadius)};
  DotView& view = ViewOf(*dot);
  Animate(view).MoveTo(huddle, kGatherSeconds).SetDelay(kGatherDelay);
  co_await WaitSeconds(kGatherDelay + kGatherSeconds);

  view.KillTweens();
  Animate(view).Shake(huddle / 3.f, kHuddleSeconds);
  co_await WaitSeconds(kHuddleSeconds);

  view.KillTweens();
  Animate(view)
      .MoveTo(_level.view->PositionOf(dot->location_on_map),
              looks.Range(kFastestReturn, kSlowestReturn))
      .SetEase(Ease::InOutSine);
}

}  // namespace mm::connect_dots
