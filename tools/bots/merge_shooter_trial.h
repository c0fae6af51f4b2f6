#pragma once

#include "tools/bots/trial.h"

namespace mm::merge_shooter {

// The bot plays one level in an app of its own.
TrialResult PlayTrial(const Trial& trial);

}  // namespace mm::merge_shooter
