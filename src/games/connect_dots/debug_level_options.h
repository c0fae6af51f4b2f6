#pragma once

#include "engine/core/object.h"
#include "kit/options/debug_option.h"

namespace mm::connect_dots {

// The goals and moves of the running level, for the debug options panel. With no level running
// they read -1 and change nothing.
class DebugLevelOptions : public Object, public OptionsContainer {
 public:
  static constexpr int kGoalOptions = 4;

  std::vector<DebugOption> Options() override;
};

}  // namespace mm::connect_dots
