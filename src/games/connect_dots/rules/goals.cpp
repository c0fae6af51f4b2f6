/*
 * Counts collected dots by type and takes those counts off the level's goals.
 * ChangeGoalsForAllCollectedTiles builds the changes, and CountDown applies them to goals of the
 * same type.
 */
#include "games/connect_dots/rules/goals.h"

#include <algorithm>

namespace mm::connect_dots {
namespace {

// The reference points into the vector, and a later call that appends may invalidate it, so use it
// at once.
int& CountOf(Goals& changes, EnumTileType type) {
  const auto known = std::ranges::find(changes, type, &GameGoal::TileType);
  if (known != changes.end()) return known->GoalCount;
  changes.push_back({type, 0});
  return changes.back().GoalCount;
}

}  // namespace

int RemainingOf(const Goals& goals, EnumTileType type) {
  const auto goal = std::ranges::find(goals, type, &GameGoal::TileType);
  return goal == goals.end() ? 0 : goal->GoalCount;
}

bool are_goals_finished(const Goals& goals) {
  return std::ranges::all_of(goals, [](const GameGoal& goal) { return goal.GoalCount <= 0; });
}

void CountDown(Goals& goals, const Goals& changes) {
  for (GameGoal& goal : goals) {
    // Stops at zero: 3 remaining with 5 collected leaves 0. A type without changes loses nothing.
    goal.GoalCount = std::max(0, goal.GoalCount - RemainingOf(changes, goal.TileType));
  }
}

Goals ChangeGoalsForAllCollectedTiles(const Dots& collected) {
  const int multicolors = static_cast<int>(std::ranges::count(collected, true, &Dot::isMulticolor));
  Goals changes;
  for (const Dot* dot : collected) {
    // Assigns the total instead of adding, so repeating it for each multicolour dot does no harm.
    if (dot->isMulticolor) CountOf(changes, EnumTileType::Multicolor) = multicolors;
    // A multicolour dot counts for its borrowed colour too: two Yellow dots and one that borrowed
    // Yellow give Yellow 3 and Multicolor 1.
    if (!dot->Is(EnumTileType::Pinata)) ++CountOf(changes, dot->match_index);
  }
  return changes;
}

}  // namespace mm::connect_dots
