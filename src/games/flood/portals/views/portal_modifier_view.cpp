/*
 * Builds a portal from a picture, a glow and two particle emitters, and defines its three
 * animations. The parts are made before the states, because the clips bind to the picture and the
 * glow by reference. The idle clip loops, while the other two end with the picture at scale 0 and
 * the glow at alpha 0, so the view can then be destroyed without a visible jump.
 */
#include "games/flood/portals/views/portal_modifier_view.h"

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "games/flood/portals/views/portal_states.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kPortalWidth = 0.86f;
constexpr float kGlowWidth = 1.5f;
constexpr float kIdleSeconds = 3;
constexpr float kUsedSeconds = 0.6f;
constexpr float kOtherSideSeconds = 0.7f;

// Sizes and speeds are fractions of the tile's width: on a tile 100 wide the sparks measure 12 to
// 22.
ParticleSettings SwirlSettings(Vec2 tileSize) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/spark"},
          .rate = 10,
          .lifetime = {0.5f, 0.9f},
          .size = {0.12f * unit, 0.22f * unit},
          .speed = {0.1f * unit, 0.3f * unit},
          .area = tileSize * 0.6f,
          .endScale = 0.2f,
          .fadeIn = 0.2f,
          .additive = true};
}

// With playOnStart off, the burst waits for the Play call at time 0 of the used and far-side
// clips.
ParticleSettings BurstSettings(Vec2 tileSize) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/spark", "kit/circle"},
          .burst = 18,
          .lifetime = {0.4f, 0.7f},
          .size = {0.1f * unit, 0.25f * unit},
          .speed = {0.8f * unit, 2.2f * unit},
          .drag = 2,
          .endScale = 0.1f,
          .additive = true,
          .playOnStart = false};
}

}  // namespace

void PortalModifierView::Build() {
  _glow = kit::Glow(*this, kWhite, {.width = kGlowWidth * _tileSize.x, .alpha = 0});
  spriteRenderer = kit::Picture(*this, Sprite(), {.width = kPortalWidth * _tileSize.x});
  _swirl = Add<ParticleEmitter>(SwirlSettings(_tileSize));
  _burst = Add<ParticleEmitter>(BurstSettings(_tileSize));
  DefineStates(MakeAnimator());
}

void PortalModifierView::DefineStates(Animator& animator) {
  // The linear full turn ends at the angle where it began, so the loop shows no jump.
  animator.Define(kPortalIdle,
                  Clip(kIdleSeconds)
                      .Rotation(*spriteRenderer, {{0, 0}, {kIdleSeconds, -kFullTurn, Ease::Linear}})
                      .Scale(*spriteRenderer, kit::PulseKeys(0, kIdleSeconds, 0.06f))
                      .Loop());
  animator.Define(
      kPortalUsed,
      Clip(kUsedSeconds)
          .At(0, [this] { _burst->Play(); })
          .Rotation(*spriteRenderer, {{0, 0}, {kUsedSeconds, -2 * kFullTurn, Ease::InQuad}})
          .Scale(*spriteRenderer, {{0, 1}, {0.2f, 1.3f}, {kUsedSeconds, 0, Ease::InBack}})
          .Alpha(*_glow, {{0, 0}, {0.15f, 0.9f}, {kUsedSeconds, 0}}));
  // The spin runs opposite to the used clip's and slows down instead of speeding up.
  animator.Define(
      kPortalOtherSide,
      Clip(kOtherSideSeconds)
          .At(0, [this] { _burst->Play(); })
          .Rotation(*spriteRenderer, {{0, 0}, {kOtherSideSeconds, kFullTurn * 2, Ease::OutQuad}})
          .Scale(*spriteRenderer,
                 {{0, 1}, {0.25f, 1.45f, Ease::OutBack}, {kOtherSideSeconds, 0, Ease::InBack}})
          .Alpha(*_glow, {{0, 0}, {0.2f, 1}, {kOtherSideSeconds, 0}})
          .Scale(*_glow, {{0, 0.5f}, {kOtherSideSeconds, 1.6f}}));
}

void PortalModifierView::SetSpriteRendererSprite(const std::string& sprite) {
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void PortalModifierView::SetParticleSystemsColor(Color color) {
  // The colour's own alpha is dropped, so a translucent colour still gives full sparks. The
  // picture is not tinted.
  const Color opaque = color.WithAlpha(1);
  for (ParticleEmitter* emitter : {_swirl.Get(), _burst.Get()}) {
    if (emitter) emitter->SetColors({opaque});
  }
  if (_glow) _glow->SetColor(opaque);
}

}  // namespace mm::flood
