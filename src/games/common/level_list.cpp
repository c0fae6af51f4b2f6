#include "games/common/level_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/asset_store.h"

namespace mm {
namespace {

constexpr int kLevelsOutsideCycle = 10;

}  // namespace

std::string LevelList::PathOf(int level) const {
  return fmt::format("{}/{:03}.json", folder, level);
}

// From one listing of the folder: a look-up of each file took half a millisecond of the frame that
// opens a level.
int LevelList::Count(const AssetStore& assets) const {
  const std::vector<std::string> names = assets.List(folder);
  const auto isListed = [&](int level) {
    return std::ranges::binary_search(names, fmt::format("{:03}.json", level));
  };
  int count = 0;
  while (isListed(first + count)) {
    ++count;
  }
  return count;
}

int CycledLevel(int playerLevel, int count, std::span<const int> skipped) {
  if (playerLevel <= count) return playerLevel;
  if (count <= kLevelsOutsideCycle) return count;
  const int level =
      kLevelsOutsideCycle + 1 + (playerLevel - count - 1) % (count - kLevelsOutsideCycle);
  return std::ranges::find(skipped, level) != skipped.end() ? std::min(count, level + 1) : level;
}

}  // namespace mm
