/*
 * Shows progress as a bar with a caption, and animates growth by passing the moving value back
 * through SetProgressValue, so both change together.
 */
#include "meta/parties/tasks/party_progression_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/motion/tween.h"

namespace mm {
namespace {

constexpr float kGrowSeconds = 1.5f;
constexpr float kGrowDelay = 0.35f;

}  // namespace

void PartyProgressionManager::SetProgressValue(float valueToSet, float maxValueToSet) {
  _progress = valueToSet;
  _max = maxValueToSet;
  // A total of 0 gives an empty bar instead of a division by zero.
  SetValue(_max > 0 ? _progress / _max : 0);
  // Rounded up, so 2.1 of 12 already reads 3/12 while growing.
  SetCaption(fmt::format("{}/{}", std::ceil(_progress), _max));
}

void PartyProgressionManager::AddProgression(float currentValue, float valueToAdd) {
  AnimateValue(currentValue, currentValue + valueToAdd, kGrowSeconds,
               [this](float value) { SetProgressValue(value, _max); })
      .SetEase(Ease::OutExpo)
      .SetDelay(kGrowDelay);
}

}  // namespace mm
