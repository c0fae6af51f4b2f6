/*
 * Makes the tweens that animate a node. Nearly all the work is in `FromPresent`, which registers a
 * state with the app's runner and gives it two functions: one reads the starting value, the other
 * shows a progress measured from it. Simple properties go through `Property`, which blends from
 * the start to an end value; paths, wobbles and shakes supply their own way to show progress.
 */
#include <cmath>

#include "engine/core/app.h"
#include "engine/motion/path.h"
#include "engine/motion/tween_runner.h"

namespace mm {
namespace {

// A tween that reads a value when it starts, and shows each progress from that value.
template <class Read, class Show>
Tween FromPresent(const Object& owner, Node& target, float seconds, Read read, Show show) {
  auto state = owner.Application().Tweens().Start(owner, target, seconds);
  // Both functions need the starting value, so they share it on the heap. It is read when the
  // tween first runs after its delay, not when it is made, so a tween appended to a sequence
  // begins where the one before left the node. It is read only once, so later loops start from the
  // same value.
  auto from = std::make_shared<decltype(read())>();
  state->begin = [from, read] { *from = read(); };
  state->apply = [from, show](float progress) { show(*from, progress); };
  return Tween(state);
}

template <class T>
auto Always(T value) {
  // Fits a fixed end to `Property`, which expects the end as a function of the start.
  return [value](T) { return value; };
}

float DyingSwing(float progress, int swings) {
  // Counts half waves and is zero at both ends. With 3 swings, progress 1/6 gives 1 * 5/6 and
  // progress 1/2 gives -1 * 1/2.
  return std::sin(progress * swings * kPi) * (1 - progress);
}

}  // namespace

template <class T>
Tween TweenMaker::Property(T (Node::*get)() const, void (Node::*set)(T), std::function<T(T)> endFor,
                           float seconds) const {
  // A plain pointer is enough: the state stops calling these functions once its target is no
  // longer alive.
  Node* node = &_target;
  return FromPresent(
      _owner, _target, seconds, [=] { return (node->*get)(); },
      [=](T from, float progress) { (node->*set)(Lerp(from, endFor(from), progress)); });
}

Tween TweenMaker::MoveTo(Vec2 position, float seconds) const {
  return Property<Vec2>(&Node::Position, &Node::SetPosition, Always(position), seconds);
}

Tween TweenMaker::MoveXTo(float x, float seconds) const {
  Node* node = &_target;
  // Only x is written, so another tween can move y at the same time.
  return FromPresent(
      _owner, _target, seconds, [=] { return node->Position().x; },
      [=](float from, float progress) { node->SetX(Lerp(from, x, progress)); });
}

Tween TweenMaker::MoveYTo(float y, float seconds) const {
  Node* node = &_target;
  return FromPresent(
      _owner, _target, seconds, [=] { return node->Position().y; },
      [=](float from, float progress) { node->SetY(Lerp(from, y, progress)); });
}

Tween TweenMaker::MoveBy(Vec2 offset, float seconds) const {
  // The offset counts from the position at the start, so two moves by 10 in a row, from 0, end at
  // 20.
  return Property<Vec2>(
      &Node::Position, &Node::SetPosition, [=](Vec2 from) { return from + offset; }, seconds);
}

Tween TweenMaker::MoveToGlobal(Vec2 position, float seconds) const {
  return Property<Vec2>(&Node::GlobalPosition, &Node::SetGlobalPosition, Always(position), seconds);
}

Tween TweenMaker::FollowGlobalPath(std::vector<Vec2> points, float seconds, PathType type) const {
  Node* node = &_target;
  const auto wholePath = [=] {
    std::vector<Vec2> path = points;
    // The present position becomes the first point, so the path has the one point that
    // `PointOnPath` needs even when `points` is empty.
    path.insert(path.begin(), node->GlobalPosition());
    return path;
  };
  return FromPresent(_owner, _target, seconds, wholePath, [=](const auto& path, float progress) {
    node->SetGlobalPosition(PointOnPath(path, type, progress));
  });
}

Tween TweenMaker::ScaleTo(float scale, float seconds) const {
  return ScaleTo(Vec2(scale), seconds);
}

Tween TweenMaker::ScaleTo(Vec2 scale, float seconds) const {
  return Property<Vec2>(&Node::Scale, &Node::SetScale, Always(scale), seconds);
}

Tween TweenMaker::RotateTo(float degrees, float seconds) const {
  // Degrees are blended as plain numbers, not by the shorter way round: a rotation read as 350
  // goes to 10 by way of 180.
  return Property<float>(&Node::Rotation, &Node::SetRotation, Always(degrees), seconds);
}

Tween TweenMaker::RotateBy(float degrees, float seconds) const {
  return Property<float>(
      &Node::Rotation, &Node::SetRotation, [=](float from) { return from + degrees; }, seconds);
}

Tween TweenMaker::ResizeTo(Vec2 size, float seconds) const {
  return Property<Vec2>(&Node::Size, &Node::SetSize, Always(size), seconds);
}

Tween TweenMaker::FadeTo(float alpha, float seconds) const {
  return Property<float>(&Node::Alpha, &Node::SetAlpha, Always(alpha), seconds);
}

Tween TweenMaker::ColorTo(Color color, float seconds) const {
  return Property<Color>(&Node::OwnColor, &Node::SetColor, Always(color), seconds);
}

Tween TweenMaker::TintTo(Color tint, float seconds) const {
  return Property<Color>(&Node::Tint, &Node::SetTint, Always(tint), seconds);
}

Tween TweenMaker::WobbleScale(float amount, float seconds, int swings) const {
  Node* node = &_target;
  // The swing scales the resting size, so `amount` is a share of it: 0.1 with 3 swings peaks near
  // 1.083 times.
  const auto show = [=](Vec2 rest, float progress) {
    node->SetScale(rest * (1 + amount * DyingSwing(progress, swings)));
  };
  // The swing dies away by itself, so progress must stay even; the default ease would crowd the
  // swings towards the start.
  return FromPresent(
             _owner, _target, seconds, [=] { return node->Scale(); }, show)
      .SetEase(Ease::Linear);
}

Tween TweenMaker::WobbleRotation(float degrees, float seconds, int swings) const {
  Node* node = &_target;
  // Added to the resting angle, not multiplied, so that a node at 0 degrees swings too.
  const auto show = [=](float rest, float progress) {
    node->SetRotation(rest + degrees * DyingSwing(progress, swings));
  };
  return FromPresent(
             _owner, _target, seconds, [=] { return node->Rotation(); }, show)
      .SetEase(Ease::Linear);
}

Tween TweenMaker::Shake(Vec2 amplitude, float seconds, int swings) const {
  Node* node = &_target;
  // The last frame puts the node back at rest exactly, as the swing is then zero. Killing the
  // tween earlier leaves the node displaced.
  const auto show = [=](Vec2 rest, float progress) {
    // The axes swing at different rates, or the node would only slide along a diagonal.
    node->SetPosition(
        rest + amplitude * Vec2(DyingSwing(progress, swings), DyingSwing(progress, swings + 1)));
  };
  return FromPresent(
             _owner, _target, seconds, [=] { return node->Position(); }, show)
      .SetEase(Ease::Linear);
}

Tween TweenMaker::Value(float from, float to, float seconds,
                        std::function<void(float)> apply) const {
  // The start is the given number and nothing is read from the node, which here only bounds the
  // tween's life and lets it be found by target.
  return FromPresent(
      _owner, _target, seconds, [=] { return from; },
      [=](float start, float progress) { apply(Lerp(start, to, progress)); });
}

}  // namespace mm
