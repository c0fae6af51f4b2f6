#include "games/connect_dots/levels/level_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "games/connect_dots/rules/lists.h"
#include "platform/asset_store.h"

namespace mm::connect_dots {
namespace {

constexpr int kLevelsOutsideCycle = 10;
constexpr std::array kSkippedRemainders{1, 24, 44, 59};

}  // namespace

DuvireDizo_GLD::DuvireDizo_GLD(const AssetStore& assets) {
  while (assets.Exists(PathOf(_count + 1))) {
    ++_count;
  }
}

std::string DuvireDizo_GLD::PathOf(int level) {
  return fmt::format("data/levels/connect_dots/{:03}.json", level);
}

int GetNextOverflowLevel(int currentLevel, int maxLevel) {
  if (currentLevel <= maxLevel) return currentLevel;
  if (maxLevel <= kLevelsOutsideCycle) return maxLevel;

  const int remainder = (currentLevel - maxLevel - 1) % (maxLevel - kLevelsOutsideCycle);
  const int skip = Has(kSkippedRemainders, remainder) ? 1 : 0;
  return std::min(maxLevel, kLevelsOutsideCycle + 1 + remainder + skip);
}

}  // namespace mm::connect_dots
