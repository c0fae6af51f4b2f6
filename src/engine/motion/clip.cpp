/*
 * Builds a clip from chained calls and poses nodes from it at a given time. Each keyframed call
 * packs its keys and a setter into a function of time, and `Pose` runs these in the order they
 * were added, so the later of two tracks on one property wins. The switches are applied after the
 * tracks. `Pose` runs no events; `At` only stores them, sorted by time.
 */
#include "engine/motion/clip.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace mm {

template <class T, class Setter>
Clip& Clip::Track(Node& node, Keys<T> keys, Setter set) {
  // `Sample` reads the first key unchecked, so an empty table must not become a track.
  if (keys.empty()) return *this;
  _tracks.push_back([target = Ref(node), keys = std::move(keys), set](float time) {
    // The node is looked up at every pose, and the track does nothing once the lookup gives null.
    if (Node* posed = target.Get()) set(*posed, Sample(keys, time));
  });
  return *this;
}

Clip& Clip::Position(Node& node, Keys<Vec2> keys) {
  return Track(node, std::move(keys), [](Node& n, Vec2 position) { n.SetPosition(position); });
}

Clip& Clip::X(Node& node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& n, float x) { n.SetX(x); });
}

Clip& Clip::Y(Node& node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& n, float y) { n.SetY(y); });
}

Clip& Clip::Scale(Node& node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& n, float scale) { n.SetScale(scale); });
}

Clip& Clip::ScaleXY(Node& node, Keys<Vec2> keys) {
  return Track(node, std::move(keys), [](Node& n, Vec2 scale) { n.SetScale(scale); });
}

Clip& Clip::Rotation(Node& node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& n, float degrees) { n.SetRotation(degrees); });
}

Clip& Clip::Alpha(Node& node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& n, float alpha) { n.SetAlpha(alpha); });
}

Clip& Clip::Tint(Node& node, Keys<Color> keys) {
  return Track(node, std::move(keys), [](Node& n, Color tint) { n.SetTint(tint); });
}

Clip& Clip::Value(std::function<void(float)> apply, Keys<float> keys) {
  if (!keys.empty()) _tracks.push_back([=](float time) { apply(Sample(keys, time)); });
  return *this;
}

Clip& Clip::Active(Node& node, float time, bool active) {
  auto switches = std::ranges::find(_switches, Ref(node), &Switches::node);
  // All switches of one node share an entry, and a second call for the same time replaces the
  // first.
  if (switches == _switches.end()) switches = _switches.insert(switches, {node});
  switches->states[time] = active;
  return *this;
}

Clip& Clip::At(float time, std::function<void()> action) {
  // An event past the end lengthens the clip: `Clip(0.5f).At(0.8f, ...)` is 0.8 seconds long. Keys
  // do not do this.
  _length = std::max(_length, time);
  _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time),
                 {time, std::move(action)});
  return *this;
}

Clip& Clip::Loop() {
  _loops = true;
  return *this;
}

Clip& Clip::Then(std::string state) {
  _next = std::move(state);
  return *this;
}

void Clip::Pose(float time) const {
  for (const auto& track : _tracks)
    track(time);
  for (const auto& [node, states] : _switches) {
    // The switch in force is the one before the first that lies later. With on at 0.2 and off at
    // 0.6, time 0.6 gives off, while time 0.1 has none before it and leaves the node as it is.
    const auto next = states.upper_bound(time);
    if (node && next != states.begin()) node->SetActive(std::prev(next)->second);
  }
}

}  // namespace mm
