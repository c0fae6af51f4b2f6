#include "games/matching/tile_match/levels/level_choice.h"

#include <fmt/format.h>

#include <algorithm>

namespace mm::tile_match {
namespace {

constexpr int kLevelsOutsideCycle = 10;

// The list index of a level past the end of the list, before the tutorials are skipped. One below
// the end gives 9: the count of skipped levels starts there, so a tutorial at 9 shifts the cycle.
int Wrapped(int level, int count) {
  return (level - count) % (count - kLevelsOutsideCycle) + kLevelsOutsideCycle;
}

bool IsTutorial(int index, const TutorialLevels& tutorials) {
  return std::ranges::find(tutorials, index) != tutorials.end();
}

}  // namespace

int LevelIndexOf(int level, int count, const TutorialLevels& tutorials) {
  if (level < count) return level;
  int skipped = 0;
  int from = count - 1;
  int to = level;
  while (true) {
    int found = 0;
    for (int i = from; i <= to; ++i) {
      if (IsTutorial(Wrapped(i, count), tutorials)) ++found;
    }
    if (found == 0) break;
    skipped += found;
    from = to + 1;
    to += found;
  }
  return Wrapped(level + skipped, count);
}

int PlayedLevel(int playerLevel, int count, std::span<const int> tutorials) {
  TutorialLevels levels{};
  std::ranges::copy(tutorials.first(std::min(tutorials.size(), levels.size())), levels.begin());
  return LevelIndexOf(playerLevel - 1, count, levels) + 1;
}

std::string LevelChoiceProblem(int count, const TutorialLevels& tutorials) {
  if (count <= kLevelsOutsideCycle) {
    return fmt::format("there are {} levels, and more than {} are needed", count,
                       kLevelsOutsideCycle);
  }
  for (int index = kLevelsOutsideCycle; index < count; ++index) {
    if (!IsTutorial(index, tutorials)) return "";
  }
  return fmt::format("every level from {} on is a tutorial, so none can repeat",
                     kLevelsOutsideCycle);
}

}  // namespace mm::tile_match
