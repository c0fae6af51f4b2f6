#pragma once

#include <vector>
#include "server/events/event_plan.h"
#include "server/events/ranking.h"

namespace mm::server {

// The simulated players of a run, with what they have scored by now. The same for everyone who
// asks; scores only grow, and stop at the end.
std::vector<Standing> SimulateRivals(const EventRun& run, int64_t now);

}  // namespace mm::server
