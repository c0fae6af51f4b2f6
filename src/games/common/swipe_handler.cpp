/*
 * Turns presses and moves into swipe points, filling the gaps that a fast pointer leaves; Update
 * repeats the last position, so a still pointer reports too.
 */
#include "games/common/swipe_handler.h"

#include <cmath>

#include "engine/input/input_router.h"

namespace mm {
namespace {

// Well below the size of a cell, so that a stroke cannot pass over one unseen.
constexpr float kStrokeStep = 48;

}  // namespace

void SwipeHandler::OnCreate() {
  Stretch();
  Pressed.Subscribe(*this, [this](const PointerEvent& event) {
    _position = event.position;
    isTouch = CanSwipe;
    if (isTouch) OnSwipeStarted.Raise(_position);
  });
  Moved.Subscribe(*this, [this](const PointerEvent& event) { StrokeTo(event.position); });
  Released.Subscribe(*this, [this](const PointerEvent&) {
    if (std::exchange(isTouch, false) && CanSwipe) OnSwipeEnded.Raise();
  });
  Cancelled.Subscribe(*this, [this] { isTouch = false; });
}

void SwipeHandler::Update() { StrokeTo(_position); }

void SwipeHandler::StrokeTo(Vec2 position) {
  // Stored even when nothing is reported, so that a stroke coming out from under a button starts
  // there.
  const Vec2 from = std::exchange(_position, position);
  if (!isTouch || !CanSwipe || Input().NodeAt(position) != this) return;

  // A move of 120 gives 3 steps: points at one and two thirds, then the end itself.
  const float steps = std::ceil(glm::distance(from, position) / kStrokeStep);
  for (float step = 1; step < steps; ++step) {
    OnSwipe.Raise(Lerp(from, position, step / steps));
  }
  OnSwipe.Raise(position);
}

}  // namespace mm
