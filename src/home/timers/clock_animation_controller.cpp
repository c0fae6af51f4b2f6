/*
 * Draws a clock face with two hands and turns each hand in quarter steps with a rest after each
 * step. `StartTick` creates the endless tweens once; from then on both it and `ToggleTick` only
 * pause or resume them. Calling `StartTick` on a ticking clock therefore stops it, so callers
 * check `IsTicking` first.
 */
#include "home/timers/clock_animation_controller.h"

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kDiameter = 56;
constexpr float kQuarterTurn = -90;

}  // namespace

void ClockAnimationController::Build() {
  SetSize(Vec2(kDiameter));
  kit::Picture(*this, "widgets/clock_face").Stretch();
  _shortHandClock = kit::Picture(*this, "widgets/clock_short_hand");
  _longHandClock = kit::Picture(*this, "widgets/clock_long_hand");
  _shortHandClock->Stretch();
  _longHandClock->Stretch();
}

void ClockAnimationController::OnEnable() {
  if (_isAutoMovement) StartTick();
}

void ClockAnimationController::OnDisable() {
  if (_isAutoMovement) ToggleTick();
}

void ClockAnimationController::StartTick() {
  if (_longSequence.IsActive()) return ToggleTick();
  _isTicking = true;
  _longSequence = StepForever(*_longHandClock, 0.25f, 0.75f);
  // Without short movement `_shortSequence` stays a default `Tween`, on which `ToggleTick` still
  // calls `Play` and `Pause`.
  if (_enableShortMovement) _shortSequence = StepForever(*_shortHandClock, 0.15f, 3.75f);
}

void ClockAnimationController::ToggleTick() {
  if (!_longSequence.IsActive()) return;
  _isTicking = !_isTicking;
  for (const Tween& hand : {_longSequence, _shortSequence})
    _isTicking ? hand.Play() : hand.Pause();
}

// The turn and the rest share one tween: the curve reaches 1 at the end of the turn and stays
// there. For the long hand the period is 0.25 + 0.75 = 1 second and the turn ends at 0.25 of it,
// so a full round takes four seconds.
Tween ClockAnimationController::StepForever(Node& hand, float turnSeconds, float restSeconds) {
  const float period = turnSeconds + restSeconds;
  return Animate(hand)
      .RotateBy(kQuarterTurn, period)
      .SetEase(Curve{{0, 0}, {turnSeconds / period, 1, Ease::OutQuad}, {1, 1}})
      .SetLoops(kForever, Looping::Onward);
}

}  // namespace mm
