#pragma once

#include <initializer_list>
#include <vector>

namespace mm {

enum class Ease {
  Linear,
  // Keeps the first value until the end.
  Hold,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float Eased(Ease ease, float t);

// A value at a time, and how it is reached from the key before.
template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

// The value of non-empty keys, in rising order of time, at `time`; flat beyond both ends.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  if (time < keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe<T>& from = keys[i - 1];
    const Keyframe<T>& to = keys[i];
    if (time >= to.time) continue;
    const float t = Eased(to.ease, (time - from.time) / (to.time - from.time));
    return from.value + (to.value - from.value) * t;
  }
  return keys.back().value;
}

// An authored curve: `Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}`.
class Curve {
 public:
  Curve(std::initializer_list<Keyframe<float>> keys) : _keys(keys) {}
  float Evaluate(float time) const { return Sample(_keys, time); }

 private:
  std::vector<Keyframe<float>> _keys;
};

}  // namespace mm
