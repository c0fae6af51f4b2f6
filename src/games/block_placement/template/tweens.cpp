/*
 * Wraps the engine's tweens so that the motions here share one default ease. Each function starts
 * from the owner's Animate on the target and returns the tween, which the caller may await, give
 * another ease or follow with a callback.
 */
#include "games/block_placement/template/tweens.h"

#include "engine/scene/node.h"

namespace mm::block_placement::Orvane::UITween {

Tween LocalScale(const Object& owner, Node& target, float endValue, float time) {
  return owner.Animate(target).ScaleTo(endValue, time).SetEase(kDefaultEase);
}

Tween LocalPosition(const Object& owner, Node& target, Vec2 endValue, float time) {
  return owner.Animate(target).MoveTo(endValue, time).SetEase(kDefaultEase);
}

// The end point is global, for a target whose parent is placed or scaled differently from the
// goal.
Tween Position(const Object& owner, Node& target, Vec2 globalEndValue, float time) {
  return owner.Animate(target).MoveToGlobal(globalEndValue, time).SetEase(kDefaultEase);
}

Tween LocalRotationToZ(const Object& owner, Node& target, float endValue, float time) {
  return owner.Animate(target).RotateTo(endValue, time).SetEase(kDefaultEase);
}

// Only x is given an end value here.
Tween AnchorX(const Object& owner, Node& target, float endValue, float time) {
  return owner.Animate(target).MoveXTo(endValue, time).SetEase(kDefaultEase);
}

Tween SetAlpha(const Object& owner, Node& target, float endValue, float time) {
  return owner.Animate(target).FadeTo(endValue, time).SetEase(kDefaultEase);
}

}  // namespace mm::block_placement::Orvane::UITween
