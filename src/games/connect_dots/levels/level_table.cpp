/*
 * Finds the file of a level and the length of the list, and maps a player's level onto the list
 * through CycledLevel, passing over the introductions.
 */
#include "games/connect_dots/levels/level_table.h"

#include "games/connect_dots/game_record.h"

namespace mm::connect_dots {
namespace {

constexpr LevelList kLevels = kRecord.levels;

}  // namespace

DuvireDizo_GLD::DuvireDizo_GLD(const AssetStore& assets) : _count(kLevels.Count(assets)) {}

std::string DuvireDizo_GLD::PathOf(int level) { return kLevels.PathOf(level); }

int GetNextOverflowLevel(int currentLevel, int maxLevel) {
  return CycledLevel(currentLevel, maxLevel, kIntroductions);
}

}  // namespace mm::connect_dots
