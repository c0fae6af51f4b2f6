#include "games/common/level_wrap.h"

#include <algorithm>
#include <vector>

namespace mm {

int PlayedLevelOf(const LevelWrap& wrap, std::span<const int> skipped, int first, int playerLevel,
                  int count) {
  // The rule counts from 1; a list that begins elsewhere is shifted onto it and back.
  const int shift = 1 - first;
  std::vector<int> shifted;
  for (const int level : skipped) {
    shifted.push_back(level + shift);
  }
  return std::max(1, wrap.played(playerLevel + shift, count, shifted)) - shift;
}

}  // namespace mm
