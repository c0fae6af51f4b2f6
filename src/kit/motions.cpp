/*
 * Makes the shared tweens, and key lists of similar motions for clips. Pulse, Bob and Sway run
 * through Wave, which turns a linear phase into a sine, while the others drive the engine's tweens
 * directly. PopIn, Bump and Pulse write the whole scale at each step, so two of them running on
 * one node overwrite each other.
 */
#include "kit/motions.h"

#include <cmath>

#include "kit/basics.h"
#include "platform/strings.h"

namespace mm::kit {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kBumpSeconds = 0.25f;

// Calls `show` with a sine wave from -1 to 1, for ever.
Tween Wave(Node& node, float period, std::function<void(float)> show) {
  // One loop covers a full turn of the sine, so its end meets its start without a jump. Linear
  // easing keeps the swing even.
  return node.Animate(node)
      .Value(0, 2 * kPi, period, [show](float phase) { show(std::sin(phase)); })
      .SetEase(Ease::Linear)
      .SetLoops(kForever);
}

}  // namespace

Tween PopIn(Node& node, float delay, float scale) {
  node.SetActive(true);
  // Set now rather than by the tween, so that the node does not show at full size during the
  // delay.
  node.SetScale(0);
  return node.Animate(node)
      .Value(0, scale, kPopSeconds, [&node](float now) { node.SetScale(now); })
      .SetEase(Ease::OutBack)
      .SetDelay(delay);
}

Tween ShrinkAway(Node& node) {
  // The scale stays 0 afterwards, so activating the node is not enough to show it again; PopIn
  // also restores the scale.
  return node.NewSequence()
      .Append(node.Animate(node).ScaleTo(0, kShrinkSeconds).SetEase(Ease::InBack))
      .AppendCallback([&node] { node.SetActive(false); });
}

Tween Bump(Node& node, float amount) {
  // About a fixed scale, so that bumps which overlap cannot add up.
  return node.Animate(node).Value(0, kPi, kBumpSeconds, [&node, amount](float phase) {
    // The sine goes from 0 up to 1 and back, so 0.2 peaks at 1.2 halfway and settles at 1.
    node.SetScale(1 + amount * std::sin(phase));
  });
}

Tween Shake(Node& node) { return node.Animate(node).WobbleRotation(9, 0.4f, 5); }

Tween FlyTo(Node& node, Vec2 target, float seconds, float bend) {
  const Vec2 way = target - node.GlobalPosition();
  // The middle of the way, pushed sideways by `bend` times its length. From (0, 0) to (400, 0)
  // with 0.25 it is (200, 100), and the curve passes through (200, 50).
  const Vec2 control = target - way / 2.f + Vec2(-way.y, way.x) * bend;
  return node.Animate(node)
      .FollowGlobalPath({control, target}, seconds, PathType::Bezier)
      .SetEase(Ease::InOutSine);
}

Tween Flip(Node& node, float seconds, std::function<void()> halfway) {
  constexpr Vec2 kEdgeOn{0, 1.1f};
  return node.NewSequence()
      .Append(node.Animate(node).ScaleTo(kEdgeOn, seconds / 2).SetEase(Ease::InSine))
      .AppendCallback(std::move(halfway))
      .Append(node.Animate(node).ScaleTo(1, seconds / 2).SetEase(Ease::OutSine));
}

Tween CountUp(Text& text, long long from, long long to, float seconds, std::string prefix) {
  // The numbers and the prefix are copied because the tween outlives this call; the text is held
  // by reference.
  const auto show = [=, &text](float progress) {
    text.SetText(prefix +
                 WithThousands(from + std::llround(static_cast<double>(to - from) * progress)));
  };
  show(0);
  return text.Animate(text).Value(0, 1, seconds, show);
}

Tween Pulse(Node& node, float amount, float period) {
  // The amount is the whole swing: 0.06 runs from 0.97 to 1.03.
  return Wave(node, period, [&node, amount](float wave) { node.SetScale(1 + amount * wave / 2); });
}

Tween Bob(Node& node, float height, float period) {
  // The resting height is read at the call, so place the node first. Bob's height is the whole
  // swing too, whereas Sway turns by its full degrees to each side.
  return Wave(node, period, [&node, height, rest = node.Position().y](float wave) {
    node.SetY(rest + height * wave / 2);
  });
}

Tween Sway(Node& node, float degrees, float period) {
  return Wave(node, period, [&node, degrees, rest = node.Rotation()](float wave) {
    node.SetRotation(rest + degrees * wave);
  });
}

Tween Spin(Node& node, float period) {
  return node.Animate(node).RotateBy(-kFullTurn, period).SetEase(Ease::Linear).SetLoops(kForever);
}

Clip::Keys<float> PopKeys(float start, float seconds) {
  return {{start, 0}, {start + seconds, 1, Ease::OutBack}};
}

Clip::Keys<float> ShrinkKeys(float start, float seconds) {
  return {{start, 1}, {start + seconds, 0, Ease::InBack}};
}

Clip::Keys<float> PulseKeys(float start, float seconds, float amount) {
  return {{start, 1}, {start + seconds / 2, 1 + amount}, {start + seconds, 1}};
}

Clip::Keys<float> ShakeKeys(float start, float seconds, float amplitude) {
  constexpr float kSwings[] = {0, 1, -0.8f, 0.55f, -0.3f, 0};
  Clip::Keys<float> keys;
  // The count of keys so far is the index of the next one, so six swings are spread over fifths of
  // the time and the last lands on its end.
  for (float swing : kSwings)
    keys.push_back({start + seconds * keys.size() / (std::size(kSwings) - 1), amplitude * swing});
  return keys;
}

Clip::Keys<float> FadeInKeys(float start, float seconds) {
  return {{start, 0}, {start + seconds, 1}};
}

Clip::Keys<float> FadeOutKeys(float start, float seconds) {
  return {{start, 1}, {start + seconds, 0}};
}

}  // namespace mm::kit
