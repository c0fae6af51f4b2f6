#pragma once

#include <vector>

#include "games/connect_dots/rules/dot.h"

namespace mm::connect_dots {

// A number of tiles of one type: a goal, what is left of it, or what a move adds to it.
struct GameGoal {
  EnumTileType TileType = EnumTileType::Yellow;
  int GoalCount = 1;

  bool operator==(const GameGoal&) const = default;
};

using Goals = std::vector<GameGoal>;

// 0 when there is no such goal.
int RemainingOf(const Goals& goals, EnumTileType type);
bool are_goals_finished(const Goals& goals);
// No goal falls below 0.
void CountDown(Goals& goals, const Goals& changes);

// What the collected dots are worth, by type in order of first appearance. A multicolour dot
// counts as one and also for the colour that it has borrowed. Pinatas are counted as they burst.
Goals ChangeGoalsForAllCollectedTiles(const Dots& collected);

}  // namespace mm::connect_dots
