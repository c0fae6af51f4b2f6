#pragma once

#include "tools/bots/trial.h"

namespace mm::connect_dots {

// The random boards' move table is set by the goals a board starts with.
struct TrialResult : mm::TrialResult {
  // What all goals added up to at the start.
  int goalSum = 0;
};

// The bot plays one level in an app of its own.
TrialResult PlayTrial(const Trial& trial);

}  // namespace mm::connect_dots
