#pragma once

#include "engine/core/object.h"
#include "kit/options/debug_option.h"

namespace mm::flood {

// The moves of the running level and the painters that a big turn would make, for the debug
// options panel. With no level running the moves read -1 and nothing changes.
class DebugLevelOptions : public Object, public OptionsContainer {
 public:
  std::vector<DebugOption> Options() override;
};

}  // namespace mm::flood
