#pragma once

#include "engine/core/event.h"
#include "kit/widgets.h"

namespace mm {

// A progress bar that reads "value/max".
class ProgressionSlider : public kit::ProgressBar {
 public:
  // For `SetData`, leaves a value as it is; for `AddProgression`, a quarter second for each unit.
  static constexpr float kUnset = -1;

  using ProgressBar::ProgressBar;

  void SetData(float currentProgressValue, float maxProgressionValue);
  void SetMaxProgressValue(float max);
  void SetProgressValue(float value);
  void AddProgression(float progressionToAdd, float delay = 0, float timeToAnimate = kUnset);
  void CheckForCompletion();
  float CurrentProgressValue() const { return _current; }
  float CurrentProgressMaxValue() const { return _max; }

  Event<> OnProgressionFull;

 private:
  float _current = 0;
  float _max = 1;
};

}  // namespace mm
