/*
 * Draws a pinata in its two forms: the star that rocks on the board, and the flying piece that
 * goes to the goal. PinataView::Reach swells the star and calls back, and DuvireDizoPinata then
 * carries the trail and the flight as a node of its own.
 */
#include "games/connect_dots/views/pinata_view.h"

#include "engine/draw/shapes.h"
#include "engine/motion/animator.h"
#include "games/common/goal_flight.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/basics.h"

namespace mm::connect_dots {

void PinataView::Build() {
  Image& star = kit::Picture(*this, get_sprite_from_id(EnumTileType::Pinata), {.width = 162});

  PinataAnimator = Make<Animator>();
  PinataAnimator->Define("Idle",
                         Clip(2.2f).Rotation(star, {{0, -8}, {1.1f, 8}, {2.2f, -8}}).Loop());
  // The callback comes at 0.16 s, just as the star reaches 1.4.
  PinataAnimator->Define(
      "reach", Clip(0.2f).Scale(star, {{0, 1}, {0.16f, 1.4f, Ease::OutQuad}}).At(0.16f, [this] {
        _onFlyPinata();
      }));
  PinataAnimator->Play("Idle");
}

void PinataView::Reach(Callback<> OnFlyPinata) {
  // Stored before the trigger, because the clip calls this member.
  _onFlyPinata = std::move(OnFlyPinata);
  PinataAnimator->SetTrigger("reach");
}

void DuvireDizoPinata::Build() {
  SetSortOrder(game_order::kFlying);
  Add<Trail>(70, kit::Gold.top.WithAlpha(0.7f));
  kit::Picture(*this, get_sprite_from_id(EnumTileType::Pinata));
}

Tween DuvireDizoPinata::AnimateFrameToGoal(Ref<HUDGoalTile> goal) {
  constexpr float DelayBeforeHit = 0.8f;
  SetScale(1.6f);
  // Shrinking, turning and flying share one duration, so all three end together at the goal.
  Animate(*this).ScaleTo(0.9f, DelayBeforeHit).SetEase(Ease::InQuad);
  Animate(*this).RotateBy(kFullTurn, DelayBeforeHit);
  return FlyToGoal(*this, std::move(goal), {.seconds = DelayBeforeHit});
}

}  // namespace mm::connect_dots
