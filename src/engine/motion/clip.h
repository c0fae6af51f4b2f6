#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/motion/easing.h"

namespace mm {

class Node;

// A keyframe table for an `Animator`. Times are in seconds:
//
//   Clip(0.5f).Scale(star, {{0, 0}, {0.3f, 1, Ease::OutBack}}).At(0.3f, [this] { Land(); })
class Clip {
 public:
  template <class T>
  using Keys = std::vector<Keyframe<T>>;

  explicit Clip(float length = 0) : _length(length) {}

  Clip& Position(Node& node, Keys<Vec2> keys);
  Clip& X(Node& node, Keys<float> keys);
  Clip& Y(Node& node, Keys<float> keys);
  Clip& Scale(Node& node, Keys<float> keys);
  Clip& ScaleXY(Node& node, Keys<Vec2> keys);
  Clip& Rotation(Node& node, Keys<float> keys);
  Clip& Alpha(Node& node, Keys<float> keys);
  Clip& Tint(Node& node, Keys<Color> keys);
  Clip& Value(std::function<void(float)> apply, Keys<float> keys);
  // Switches a node on or off from `time` on.
  Clip& Active(Node& node, float time, bool active);
  // An event. Each fires once a pass, in order of time, however long the frame is; those at time
  // 0 fire on the first frame, not inside `Play`.
  Clip& At(float time, std::function<void()> action);
  Clip& Loop();
  // The state that follows when this one ends.
  Clip& Then(std::string state);

  float Length() const { return _length; }

 private:
  friend class Animator;
  struct TimedEvent {
    float time;
    std::function<void()> action;
  };

  struct Switches {
    Ref<Node> node;
    std::map<float, bool> states;
  };

  void Pose(float time) const;
  template <class T, class Setter>
  Clip& Track(Node& node, Keys<T> keys, Setter set);

  float _length;
  bool _loops = false;
  std::string _next;
  std::vector<std::function<void(float)>> _tracks;
  std::vector<Switches> _switches;
  std::vector<TimedEvent> _events;
};

}  // namespace mm
