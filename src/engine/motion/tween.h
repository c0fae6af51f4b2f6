#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/waits.h"
#include "engine/motion/easing.h"

namespace mm {

class Node;
struct TweenState;

enum class Looping { FromStart, BackAndForth, Onward };
enum class PathType { Linear, CatmullRom, Bezier };
inline constexpr int kForever = -1;

// A handle to a tween. It starts on the next frame from the value that it then finds, and eases
// `OutQuad` unless told otherwise. `co_await tween` waits until it is over, however it ends.
// Every operation is harmless on an empty or finished handle.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  // `count` passes in all, or `kForever`.
  Tween SetLoops(int count, Looping type = Looping::FromStart) const;
  Tween SetUnscaled() const;
  Tween OnStart(std::function<void()> action) const;
  Tween OnUpdate(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;

  // Ends it where it is, without `OnComplete`.
  void Kill() const;
  // Jumps to its end, with all callbacks.
  void Complete() const;
  void Pause() const;
  void Play() const;
  bool IsActive() const;

  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> _state;
};

// Tweens and callbacks on one time line. A tween given to it runs only as part of it.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> action) const;
  Sequence InsertCallback(float time, std::function<void()> action) const;
};

// The tweens of one node; see `Object::Animate`. Positions are those of `Node::SetPosition`
// unless the name says global.
class TweenMaker {
 public:
  TweenMaker(const Object& owner, Node& target) : _owner(owner), _target(target) {}

  Tween MoveTo(Vec2 position, float seconds) const;
  Tween MoveXTo(float x, float seconds) const;
  Tween MoveYTo(float y, float seconds) const;
  Tween MoveBy(Vec2 offset, float seconds) const;
  Tween MoveToGlobal(Vec2 position, float seconds) const;
  // From where the node is, through `points`. For `Bezier` they are the control points of one
  // curve, and the last of them is its end.
  Tween FollowGlobalPath(std::vector<Vec2> points, float seconds, PathType type) const;
  Tween ScaleTo(float scale, float seconds) const;
  Tween ScaleTo(Vec2 scale, float seconds) const;
  Tween RotateTo(float degrees, float seconds) const;
  Tween RotateBy(float degrees, float seconds) const;
  Tween ResizeTo(Vec2 size, float seconds) const;
  Tween FadeTo(float alpha, float seconds) const;
  Tween ColorTo(Color color, float seconds) const;
  Tween TintTo(Color tint, float seconds) const;
  // A swing about the present value that dies away.
  Tween WobbleScale(float amount, float seconds, int swings = 3) const;
  Tween WobbleRotation(float degrees, float seconds, int swings = 4) const;
  Tween Shake(Vec2 amplitude, float seconds, int swings = 6) const;
  // Any number of the node, such as a fill; `Node::KillTweens` ends it too.
  Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;

 private:
  template <class T>
  Tween Property(T (Node::*get)() const, void (Node::*set)(T), std::function<T(T)> endFor,
                 float seconds) const;

  const Object& _owner;
  Node& _target;
};

}  // namespace mm
