/*
 * Keeps a value between zero and a maximum, and shows it as a bar's fill and caption. Direct
 * changes and animation steps both go through SetProgressValue, which clamps, so the fill stays
 * within 0 to 1. An animated gain ends in CheckForCompletion, which raises the event for a full
 * bar.
 */
#include "home/widgets/progression_slider.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"

namespace mm {
namespace {

constexpr float kSecondsPerUnit = 0.25f;

}  // namespace

void ProgressionSlider::SetData(float currentProgressValue, float maxProgressionValue) {
  // The maximum goes first because the value is clamped to it: on a new bar of 0/1, setting 3 of
  // 10 in the other order would leave 1/10.
  if (maxProgressionValue != kUnset) SetMaxProgressValue(maxProgressionValue);
  if (currentProgressValue != kUnset) SetProgressValue(currentProgressValue);
}

void ProgressionSlider::SetMaxProgressValue(float max) {
  _max = std::max(0.f, max);
  SetProgressValue(_current);
}

void ProgressionSlider::SetProgressValue(float value) {
  _current = std::clamp(value, 0.f, _max);
  SetValue(_max > 0 ? _current / _max : 0);
  SetCaption(fmt::format("{}/{}", std::lrint(_current), std::lrint(_max)));
}

void ProgressionSlider::AddProgression(float progressionToAdd, float delay, float timeToAnimate) {
  // Four units take one second, and a loss takes as long as an equal gain.
  const float seconds =
      timeToAnimate == kUnset ? std::abs(progressionToAdd) * kSecondsPerUnit : timeToAnimate;
  AnimateValue(_current, _current + progressionToAdd, seconds,
               [this](float value) { SetProgressValue(value); })
      .SetDelay(delay)
      .SetEase(Ease::OutSine)
      .OnComplete([this] { CheckForCompletion(); });
}

void ProgressionSlider::CheckForCompletion() {
  // Rounding comes before the exact comparison, so a float that ends at 2.9999 of 3 still counts
  // as full.
  SetProgressValue(std::nearbyint(_current));
  if (_current == _max) OnProgressionFull.Raise();
}

}  // namespace mm
