#pragma once

#include "engine/core/object.h"
#include "games/connect_dots/rules/goals.h"

namespace mm {
class GamesHUDManager;
class HUDGoalTile;
}  // namespace mm

namespace mm::connect_dots {

// Shows this game's goals and moves on the HUD that all games share.
class TopBar : public Object {
 public:
  explicit TopBar(GamesHUDManager& hud) : topBarManager(hud) {}

  // Builds the rows when the goals are new ones, and otherwise only updates the counts.
  void setGoalData(const Goals& goals_list, int moveCount, int gldLevel);
  void PlayFiveLeft();
  // Empty when the level has no such goal.
  Ref<HUDGoalTile> GoalTile(EnumTileType type) const;

 private:
  void BuildRows(const Goals& goals_list, int moveCount, int gldLevel);

  GamesHUDManager& topBarManager;
  Goals topBarData;
};

}  // namespace mm::connect_dots
