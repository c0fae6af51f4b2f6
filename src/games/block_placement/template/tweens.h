#pragma once

#include "engine/motion/tween.h"

namespace mm {
class Node;
class Object;
}  // namespace mm

// The board's motions. They are the engine's tweens, which start with the value that they find at
// the end of the frame and may share a property with others; these ease by t³ unless told
// otherwise, since the board's pieces accelerate away as they clear.
namespace mm::block_placement::Orvane::UITween {

inline constexpr Ease kDefaultEase = Ease::InCubic;

Tween LocalScale(const Object& owner, Node& target, float endValue, float time);
Tween LocalPosition(const Object& owner, Node& target, Vec2 endValue, float time);
Tween Position(const Object& owner, Node& target, Vec2 globalEndValue, float time);
// The angle about the view axis, in degrees.
Tween LocalRotationToZ(const Object& owner, Node& target, float endValue, float time);
Tween AnchorX(const Object& owner, Node& target, float endValue, float time);
Tween SetAlpha(const Object& owner, Node& target, float endValue, float time);

}  // namespace mm::block_placement::Orvane::UITween
