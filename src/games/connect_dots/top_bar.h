#pragma once

#include "engine/core/object.h"
#include "games/common/input_holds.h"
#include "games/connect_dots/rules/goals.h"

namespace mm {
class GamesHUDManager;
class HUDGoalTile;
}  // namespace mm

namespace mm::connect_dots {

// Shows this game's goals and moves on the HUD that all games share.
class TopBar : public Object {
 public:
  // The goals' intro holds `board` until it has gone.
  TopBar(GamesHUDManager& hud, const InputHolds& board)
      : topBarManager(hud), stripeLock(board.Take()) {}

  // Builds the rows when the goals are new ones, and otherwise only updates the counts.
  void setGoalData(const Goals& goals_list, int moveCount, int gldLevel);
  void PlayFiveLeft();
  // Empty when the level has no such goal.
  Ref<HUDGoalTile> GoalTile(EnumTileType type) const;
  // True until the level's intro has gone.
  bool isStripeLocked() const { return stripeLock.IsHeld(); }

 private:
  void OnCreate() override;
  void BuildRows(const Goals& goals_list, int moveCount, int gldLevel);

  GamesHUDManager& topBarManager;
  Goals topBarData;
  InputHolds::Hold stripeLock;
};

}  // namespace mm::connect_dots
