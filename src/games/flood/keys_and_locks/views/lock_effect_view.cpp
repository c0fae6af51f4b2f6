/*
 * Draws a lock as bars over its tiles and one padlock, and defines the clips that rest, step down
 * and open it. Build makes the groups and the clips, and SetTiles fills in the bars, so it has to
 * come after Build. Names of the opening states contain the tile count, so a caller must form them
 * with this view's own TilesCount. The number on the padlock is set by the clips as they play.
 */
#include "games/flood/keys_and_locks/views/lock_effect_view.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "games/flood/board/sorting_order.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kBarsWidth = 1.08f;
// The padlock grows a little with the lock, up to a lock of four tiles.
constexpr float kPadlockWidth = 0.62f;
constexpr float kPadlockGrowth = 0.08f;
constexpr float kShackleRise = 0.16f;
constexpr float kCountSize = 0.3f;
constexpr float kIdleSeconds = 2.2f;
constexpr float kStepSeconds = 0.5f;
constexpr float kOpenSeconds = 0.7f;

constexpr const char* kStepDown = "2-1";
constexpr const char* kLastStep = "1-0";
constexpr const char* kBothSteps = "2-0";

}  // namespace

// Three tiles and "2-1" give "DozodIzodarLock3_2-1".
std::string LockEffectView::OpeningState(int tilesCount, const char* step) {
  return fmt::format("DozodIzodarLock{}_{}", tilesCount, step);
}

void LockEffectView::Build() {
  _bars = kit::Group(*this);
  _padlock = kit::Group(*this);
  // One tile gives a padlock of 0.62 of the tile width, four tiles give 0.62 + 3 * 0.08 = 0.86.
  const float width = (kPadlockWidth + kPadlockGrowth * (_tilesCount - 1)) * _tileSize.x;
  _shackle = kit::Picture(*_padlock, "flood/keys_and_locks/lock_shackle",
                          {.at = {0, 0.2f * width}, .width = 0.64f * width});
  _body = kit::Picture(*_padlock, "flood/keys_and_locks/lock_body",
                       {.at = {0, -0.12f * width}, .width = width});
  // Sits at the middle of the body and belongs to the padlock's group, so it moves and scales with
  // the padlock.
  targetPoint = kit::Group(*_padlock, {.name = "targetPoint", .at = {0, -0.12f * width}});
  // The text is set 100 times larger and scaled by 0.01, which cancel out to 0.3 of the tile
  // height. The "2" stands until an idle clip writes its own number.
  _count = kit::Label(*_padlock, "2", kit::TitleText(kCountSize * _tileSize.y * 100),
                      {.at = {0.36f * width, -0.38f * width}, .scale = 0.01f});
  // Comes after the pictures, because the clips start from the resting place of the shackle.
  DefineStates(MakeAnimator());
  SetSorting(SortingLayer::Default, SortingOrder::EffectorCommonSortingOrderMin);
}

void LockEffectView::SetTiles(const std::vector<Vec2>& tiles) {
  // Bars of an earlier call go first, so the tiles can be set again.
  _bars->DestroyChildren();
  for (const Vec2 tile : tiles) {
    // Offsets come in tiles: -0.5 puts the bars half a tile to the left of the middle.
    kit::Picture(*_bars, "flood/keys_and_locks/lock_bars",
                 {.at = tile * _tileSize, .width = kBarsWidth * _tileSize.x});
  }
}

void LockEffectView::ShowNeeded(int keys) { _count->SetText(std::to_string(keys)); }

void LockEffectView::DefineStates(Animator& animator) {
  const float rise = kShackleRise * _tileSize.y;
  // The Y tracks hold positions, not offsets, so the clips need the resting height to add the rise
  // to.
  const Vec2 shackleAt = _shackle->Position();
  // Entering a resting state writes the number and puts the shackle down. `keys` is captured by
  // value because the clip is played long after this function returns.
  const auto idle = [&](int keys) {
    return Clip(kIdleSeconds)
        .At(0, [this, keys] { ShowNeeded(keys); })
        .Scale(*_padlock, kit::PulseKeys(kIdleSeconds - 0.5f, 0.5f, 0.06f))
        .Y(*_shackle, {{0, shackleAt.y}})
        .Loop();
  };
  animator.Define(kIdle1, idle(1));
  animator.Define(kIdle2, idle(2));
  const std::string stepDown = OpeningState(_tilesCount, kStepDown);
  // The number changes from 2 to 1 at 0.15 s, while the shake and the pulse draw the eye.
  animator.Define(stepDown, Clip(kStepSeconds)
                                .Rotation(*_padlock, kit::ShakeKeys(0, kStepSeconds, 12))
                                .Scale(*_padlock, kit::PulseKeys(0, kStepSeconds, 0.2f))
                                .At(0.15f, [this] { ShowNeeded(1); }));
  // The shackle springs up and tips over, the burst comes at 0.35 s, and the padlock swells to
  // 1.25 before it shrinks to nothing as the bars fade. These inner times are fixed, so `seconds`
  // has to be longer than 0.35.
  const auto opening = [&](float seconds) {
    return Clip(seconds)
        .Active(*_count, 0, false)
        .Y(*_shackle, {{0, shackleAt.y}, {0.25f, shackleAt.y + rise, Ease::OutBack}})
        .Rotation(*_shackle, {{0.2f, 0}, {0.35f, 25, Ease::OutQuad}})
        .Scale(*_padlock, {{0, 1}, {0.3f, 1.25f}, {seconds, 0, Ease::InBack}})
        .Alpha(*_bars, {{0, 1}, {seconds, 0, Ease::InQuad}})
        .Scale(*_bars, {{0, 1}, {seconds, 1.15f}})
        .At(0.35f, [this] { kit::Burst(*this, _padlock->GlobalPosition(), kit::Gold.top); });
  };
  animator.Define(OpeningState(_tilesCount, kLastStep), opening(kOpenSeconds));
  // Both steps at once take no longer than the last alone, for the wait follows the last.
  animator.Define(OpeningState(_tilesCount, kBothSteps), opening(kOpenSeconds));
}

}  // namespace mm::flood
