#include "server/events/rivals.h"

#include <cmath>
#include <numeric>
#include "platform/random.h"
#include "server/simulated_players.h"

namespace mm::server {
namespace {

// The share of its final score that a rival has at once, so that no table is all zeros.
constexpr double kHeadStart = 0.06;
// Each rival ends with about this share of the one above: a few keen players and a long tail.
constexpr double kFallOff = 0.89;

}  // namespace

std::vector<Standing> SimulateRivals(const EventRun& run, int64_t now) {
  const EventPlan& plan = *run.entry;
  Random random(run.id);
  std::vector<int> ids(kSimulatedPlayerCount);
  std::iota(ids.begin(), ids.end(), 1);
  random.Shuffle(ids);
  ids.resize(std::clamp(plan.rivals, 0, kSimulatedPlayerCount));

  std::vector<Standing> rivals;
  const int firstTeam = random.Range(0, plan.teamCount);
  for (int place = 0; place < std::ssize(ids); ++place) {
    const double finalScore = plan.topScore * std::pow(kFallOff, place) * random.Range(0.85f, 1.1f);
    // Some start fast and some finish fast, so that places change on the way.
    const double done = std::pow(run.Progress(now), random.Range(0.6f, 1.6f));
    Standing rival{ids[place],
                   static_cast<int>(std::ceil(finalScore * std::lerp(kHeadStart, 1.0, done)))};
    if (plan.teamCount > 0) rival.team = (firstTeam + place) % plan.teamCount;
    rivals.push_back(rival);
  }
  return rivals;
}

}  // namespace mm::server
