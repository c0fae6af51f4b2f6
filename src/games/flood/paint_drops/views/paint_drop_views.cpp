/*
 * Builds the pictures of a drop: one that bobs in place, and one whose animator holds a lift-off,
 * a looping flight and a landing. Sizes follow the tile's width, so both fit boards of different
 * tile sizes. This code only defines the three states under their names; it neither plays them nor
 * moves the drop along its arc.
 */
#include "games/flood/paint_drops/views/paint_drop_views.h"

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "games/flood/board/sorting_order.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kDropWidth = 0.62f;
constexpr float kStartSeconds = 0.25f;
constexpr float kFlySeconds = 0.3f;
constexpr float kFinishSeconds = 0.4f;
constexpr float kBobPeriod = 1.6f;

// Sizes, speeds and gravity are multiples of the tile's width. The emitter stays quiet until the
// finish state plays it.
ParticleSettings SplashSettings(Vec2 tileSize) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/circle"},
          .colors = {Color::Hex(0xFF86C8), Color::Hex(0xFFE45C), Color::Hex(0x62D0FF),
                     Color::Hex(0x9B6BFF)},
          .burst = 14,
          .lifetime = {0.3f, 0.55f},
          .size = {0.08f * unit, 0.18f * unit},
          .speed = {0.8f * unit, 1.8f * unit},
          .gravity = {0, -3 * unit},
          .drag = 1.5f,
          .endScale = 0.3f,
          .playOnStart = false};
}

}  // namespace

void PaintDropModifierView::Build() {
  spriteRenderer = kit::Picture(
      *this, "flood/paint_drops/drop",
      {.at = {0.22f * _tileSize.x, 0.22f * _tileSize.y}, .width = kDropWidth * _tileSize.x});
  kit::Bob(*spriteRenderer, 0.06f * _tileSize.y, kBobPeriod);
}

void PaintDropEffectView::Build() {
  spriteTransform = kit::Group(*this);
  _drop = kit::Picture(*spriteTransform, "flood/paint_drops/drop",
                       {.width = kDropWidth * _tileSize.x * 1.3f});
  _splash = Add<ParticleEmitter>(SplashSettings(_tileSize));
  Animator& animator = MakeAnimator();
  animator.Define(
      kPaintDropStart,
      Clip(kStartSeconds)
          .ScaleXY(*_drop, {{0, {1, 1}}, {0.12f, {1.25f, 0.75f}}, {kStartSeconds, {0.85f, 1.2f}}}));
  // The start state ends at 0.85 by 1.2, and this loop begins and ends there, so neither the
  // change of state nor the repeat makes the drop jump.
  animator.Define(kPaintDropFly, Clip(kFlySeconds)
                                     .ScaleXY(*_drop, {{0, {0.85f, 1.2f}},
                                                       {kFlySeconds / 2, {0.95f, 1.1f}},
                                                       {kFlySeconds, {0.85f, 1.2f}}})
                                     .Loop());
  // Picks up the flight's stretch, flattens to 1.6 by 0.5 within 0.1 seconds, then shrinks to
  // nothing at 0.4. The splash belongs to the view and not to the picture, so the shrinking does
  // not act on it.
  animator.Define(kPaintDropFinish, Clip(kFinishSeconds)
                                        .At(0, [this] { _splash->Play(); })
                                        .ScaleXY(*_drop, {{0, {0.85f, 1.2f}},
                                                          {0.1f, {1.6f, 0.5f}, Ease::OutQuad},
                                                          {kFinishSeconds, {0, 0}, Ease::InQuad}})
                                        .Alpha(*_drop, kit::FadeOutKeys(0.15f, 0.25f)));
  SetSorting(SortingOrder::FrontSortingLayerName, SortingOrder::FrontSortingOrder);
}

}  // namespace mm::flood
