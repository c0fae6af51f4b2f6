#pragma once

#include "kit/widgets.h"

namespace mm {

// The bar of a party's tasks, which reads "3/12".
class PartyProgressionManager : public kit::ProgressBar {
 public:
  using ProgressBar::ProgressBar;

  float ProgressValue() const { return _progress; }
  void SetProgressValue(float valueToSet, float maxValueToSet);
  void AddProgression(float currentValue, float valueToAdd);

 private:
  float _progress = 0;
  float _max = 1;
};

}  // namespace mm
