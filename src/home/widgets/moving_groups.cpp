/*
 * Moves nodes to places taken from other nodes, or times how long a node stays. The classes that
 * act in OnStart do their work once, while those with an Update work out their place or their time
 * again on every run. Timers add up `Time().delta` and start again from zero.
 */
#include "home/widgets/moving_groups.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "engine/motion/tween.h"

namespace mm {
namespace {

Vec2 Between(const Node& from, const Node& to, float amount) {
  return Lerp(from.GlobalPosition(), to.GlobalPosition(), std::clamp(amount, 0.f, 1.f));
}

}  // namespace

void StickyPointAdjuster::OnStart() {
  if (stickyTarget) SetGlobalPosition(stickyTarget->GlobalPosition());
}

void AnimatePosition::Update() {
  if (!from || !to) return WexaLogger::LogWarning(*this, "AnimatePosition: from or to is null");
  SetGlobalPosition(Between(*from, *to, currentAmount));
}

void DynamicPathManager::OnStart() {
  if (!originTransform || !DestinationTransform || waypoints.empty()) return;
  // With a single waypoint, both lines write the same point and the destination wins.
  waypoints.front() = originTransform->GlobalPosition();
  waypoints.back() = DestinationTransform->GlobalPosition();
}

void FrameResetPos::OnStart() {
  if (!_startPosition) _startPosition = GlobalPosition();
}

void FrameResetPos::OnEnable() {
  if (_startPosition) SetGlobalPosition(*_startPosition);
}

void TweenUI::SetTweenActive(bool active) {
  _active = active;
  // Restarting the clock here gives a tween that is activated again while running its full
  // duration.
  _currentLerpTime = 0;
}

void TweenUI::Update() {
  if (!_active) return;
  if (printLog) {
    const Vec2 at = GlobalPosition();
    WexaLogger::Log(*this, fmt::format("TweenUI position: ({}, {})", at.x, at.y));
  }
  _currentLerpTime += Time().delta;
  if (_currentLerpTime <= lerpDuration) return;
  SetTweenActive(false);
  if (hideOnComplete) SetActive(false);
}

void ItemFlyingAnimation::OnStart() {
  if (!needRescale) return;
  SetScale(scaleFrom);
  Animate(*this).ScaleTo(scaleTo, 1);
}

void ItemFlyingAnimation::Update() {
  _currentLerpTime += Time().delta;
  if (_currentLerpTime > LerpTime) {
    // Back at zero, the default curve puts the node on `from` below, where its next flight begins.
    _currentLerpTime = 0;
    SetActive(false);
  }
  SetGlobalPosition(Between(*from, *to, curve.Evaluate(_currentLerpTime)));
}

void ParticleRedirectPosition::OnCreate() {
  // The cards have been laid out by then.
  After(0.5f, [this] { _startingPos = Position(); });
}

void ParticleRedirectPosition::Update() {
  if (!_startingPos || !originalCard || !targetCard) return;
  // Only the height follows the cards: with the original at y 100, the target at y 340 and a start
  // at y 20, the node stands at y 260.
  SetPosition(*_startingPos + Vec2(0, targetCard->Position().y - originalCard->Position().y));
}

}  // namespace mm
