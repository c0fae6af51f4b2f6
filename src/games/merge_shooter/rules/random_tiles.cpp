/*
 * Lists the numbers a random tile may take, and draws one unlike its neighbours to the left and
 * above where possible.
 */
#include "games/merge_shooter/rules/random_tiles.h"

#include <algorithm>

#include "games/merge_shooter/rules/numbers.h"
#include "platform/random.h"

namespace mm::merge_shooter {

std::vector<int> RandomCandidates(int lowest, const std::vector<int>& skipped) {
  std::vector<int> candidates;
  // A lowest of 64 raises the limit to 64, which leaves 64 alone.
  const int highest = std::max(lowest, kHighestRandomNumber);
  // The lower bound also stops zero, which doubling would never carry past the highest.
  for (int number = lowest; number >= kLowestNumber && number <= highest; number *= 2) {
    if (std::ranges::find(skipped, number) == skipped.end()) candidates.push_back(number);
  }
  return candidates;
}

int DrawRandomTile(const std::vector<int>& candidates, int left, int above, Random& random) {
  std::vector<int> fitting;
  std::ranges::copy_if(candidates, std::back_inserter(fitting),
                       [&](int number) { return number != left && number != above; });
  return random.Pick(fitting.empty() ? candidates : fitting);
}

}  // namespace mm::merge_shooter
