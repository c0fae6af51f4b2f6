/*
 * Animates a gift box from its entrance to its opening, and the bottles that fly out of it.
 * GiftBoxView plays an entrance, idles, answers each PlayAmount with a new picture and a hit, and
 * in Open runs a clip that calls back once for each bottle. ColorfulFlyingTileTween is one such
 * bottle: it is given a target first, then launched, and hands its dot to the turn callback when
 * it lands.
 */
#include "games/connect_dots/views/gift_box_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/shapes.h"
#include "engine/motion/animator.h"
#include "games/common/goal_flight.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

// Counted back from the end of the opening.
constexpr float kLidOffLead = 1.35f;
// The third bottle leaves 3 x 0.2 = 0.6 s after the lid and flies for 0.6 s, so it lands 1.2 s
// after the lid, 0.15 s before the opening ends. A wider gap, more bottles or a longer flight need
// a larger kLidOffLead.
constexpr float kBottleGap = 0.2f;
constexpr float kVanishSeconds = 0.3f;
constexpr float kFlightBend = 0.45f;

// The first box since the app started makes a grander entrance than all later ones.
class GiftBoxEntrances : public Object {
 public:
  // Gives 1 on the first call and 2 on all later ones. The number completes the clip name
  // "appeare1" or "appeare2", so a higher last state needs a clip of its own.
  int Next() { return AppeareState = std::min(AppeareState + 1, kLastAppeareState); }

 private:
  static constexpr int kLastAppeareState = 2;

  int AppeareState = 0;
};

}  // namespace

void GiftBoxView::Build() {
  _light = kit::Rays(*this, kit::Gold.top, {.width = 460, .active = false});
  _box = kit::Picture(*this, get_sprite_from_id(EnumTileType::GiftBox));
  _lid = kit::Picture(*this, "connect_dots/gift_lid", {.active = false});

  GiftBoxAnimator = Make<Animator>();
  GiftBoxAnimator->Define(
      "appeare1",
      Clip(0.9f)
          .Scale(*_box, {{0, 0}, {0.45f, 1.4f, Ease::OutCubic}, {0.9f, 1, Ease::OutBack}})
          .Rotation(*_box, {{0, kFullTurn}, {0.6f, 0, Ease::OutCubic}})
          .Then("idle"));
  GiftBoxAnimator->Define("appeare2", Clip(0.6f).Scale(*_box, kit::PopKeys(0, 0.5f)).Then("idle"));
  GiftBoxAnimator->Define(
      "idle",
      Clip(3.5f).Scale(*_box, {{0, 1}}).Rotation(*_box, kit::ShakeKeys(0.2f, 0.6f, 5)).Loop());
  GiftBoxAnimator->Define("hit", Clip(0.5f)
                                     .Scale(*_box, kit::PulseKeys(0, 0.4f, 0.25f))
                                     .Rotation(*_box, kit::ShakeKeys(0, 0.5f, 12))
                                     .Then("idle"));
  GiftBoxAnimator->Play(fmt::format("appeare{}", Get<GiftBoxEntrances>().Next()));
}

void GiftBoxView::PlayAmount(int step) {
  // `step` is part of the picture's name, so each step passed in needs a picture.
  _box->SetSprite(fmt::format("connect_dots/gift_{}", step));
  ThrowWrapping();
  GiftBoxAnimator->SetTrigger("hit");
}

void GiftBoxView::Open(float seconds, Callback<int> launchBottle) {
  // Kept in a member because the clip calls it later, once for each bottle.
  _launchBottle = std::move(launchBottle);
  SetSortOrder(game_order::Board(1));
  ThrowWrapping();
  // Defined here and not in Build, since its key times depend on `seconds`.
  GiftBoxAnimator->Define("unwrap", Unwrapping(seconds));
  GiftBoxAnimator->SetTrigger("unwrap");
}

// Most times are counted back from the end, so `seconds` must exceed kLidOffLead. With 2 s the lid
// comes off at 0.65, the bottles leave at 0.85, 1.05 and 1.25, and the box starts to shrink at
// 1.7.
Clip GiftBoxView::Unwrapping(float seconds) {
  const float lidOff = seconds - kLidOffLead;
  const float vanish = seconds - kVanishSeconds;
  Clip clip(seconds);
  // Scales the whole node, so that box, lid and light grow and vanish together.
  clip.Scale(*this, {{0, 1},
                     {lidOff, 1.45f},
                     {lidOff + 0.2f, 1.25f},
                     {vanish, 1.25f},
                     {seconds, 0, Ease::InBack}})
      .Scale(*_box, {{0, 1}})
      .Rotation(*_box, kit::ShakeKeys(0, lidOff, 14))
      .Active(*_light, lidOff, true)
      .Scale(*_light, kit::PopKeys(lidOff))
      .Active(*_lid, lidOff, true)
      .Position(*_lid, {{lidOff, {0, 20}}, {lidOff + 0.5f, {90, 190}, Ease::OutCubic}})
      .Rotation(*_lid, {{lidOff, 0}, {lidOff + 0.5f, -70}})
      .Alpha(*_lid, kit::FadeOutKeys(lidOff + 0.25f))
      .At(lidOff, [this] {
        _box->SetSprite("connect_dots/gift_open");
        ThrowWrapping();
      });
  for (int bottle = 0; bottle < kBottles; ++bottle) {
    clip.At(lidOff + kBottleGap * static_cast<float>(bottle + 1),
            [this, bottle] { _launchBottle(bottle); });
  }
  return clip;
}

void GiftBoxView::ThrowWrapping() {
  Add<ParticleEmitter>(ParticleSettings{.sprites = {"kit/confetti"},
                                        .colors = {kit::Gold.top, kit::Gold.bottom, kit::Pink.top},
                                        .burst = 14,
                                        .size = {26, 44},
                                        .speed = {300, 640},
                                        .direction = {30, 150},
                                        .spin = {-500, 500},
                                        .gravity = {0, -1700},
                                        .destroyWhenDone = true})
      .SetSortOrder(game_order::Board(2));
}

void GiftBoxView::Resync() {
  // An entrance, a hit or the opening is left to finish.
  if (GiftBoxAnimator->IsPlaying("idle")) GiftBoxAnimator->SetTrigger("idle");
}

void ColorfulFlyingTileTween::Build() {
  SetSortOrder(game_order::kFlying);
  Add<Trail>(46, kWhite.WithAlpha(0.7f));
  kit::Glow(*this, kWhite.WithAlpha(0.7f), {.width = 220});
  kit::Picture(*this, "connect_dots/bottle");
}

// Reads the present position, so it belongs before the launch. Called after SetGiftBoxTileTarget,
// it would replace that target.
void ColorfulFlyingTileTween::SetPos() { _tileTarget = GlobalPosition(); }

void ColorfulFlyingTileTween::SetGiftBoxTileTarget(Vec2 target, Dot* dot) {
  _tileTarget = target;
  // Not owned: the dot must outlive the flight. It may be null.
  _Dot = dot;
}

void ColorfulFlyingTileTween::LaunchBottle() {
  PlayFlyingSound();
  StartBottleFlight();
}

void ColorfulFlyingTileTween::PlayFlyingSound() { soundManager->PlayGiftBox_MultiColorFlySFX(); }

void ColorfulFlyingTileTween::StartBottleFlight() {
  kit::PopIn(*this);
  // Lasts as long as the flight, so the full turn ends on landing.
  Animate(*this).RotateBy(-kFullTurn, _tweenDuration);
  FlyPiece(*this, _tileTarget, {.seconds = _tweenDuration, .bend = kFlightBend, .ease = _tweenEase},
           {this, [this] {
              // A bottle without a dot lands and changes nothing.
              if (_Dot) _turn(*_Dot);
            }});
}

}  // namespace mm::connect_dots
