#include "games/connect_dots/levels/level_table.h"

#include <algorithm>
#include <array>

#include "games/connect_dots/game_record.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr LevelList kLevels = kRecord.levels;
constexpr std::array kIntroductions{kCameraLevel, kGiftBoxLevel, kPinataLevel, kChargeLevel};

}  // namespace

DuvireDizo_GLD::DuvireDizo_GLD(const AssetStore& assets) : _count(kLevels.Count(assets)) {}

std::string DuvireDizo_GLD::PathOf(int level) { return kLevels.PathOf(level); }

int GetNextOverflowLevel(int currentLevel, int maxLevel) {
  if (currentLevel <= maxLevel) return currentLevel;
  const int level = CycledLevel(currentLevel, maxLevel);
  return std::min(maxLevel, Has(kIntroductions, level) ? level + 1 : level);
}

}  // namespace mm::connect_dots
