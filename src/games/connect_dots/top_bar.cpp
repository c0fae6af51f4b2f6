/*
 * Passes goals and move counts to the shared HUD, and finds the HUD tile of a goal type.
 * setGoalData keeps the last goals, which decide whether the next call can update the rows in
 * place.
 */
#include "games/connect_dots/top_bar.h"

#include <algorithm>

#include "games/connect_dots/game_record.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::connect_dots {

void TopBar::setGoalData(const Goals& goals_list, int moveCount, int gldLevel) {
  // Types and order must both match, since UpdateGoal addresses rows by index: Red, Blue after
  // Blue, Red builds new rows.
  const bool sameRows =
      std::ranges::equal(goals_list, topBarData, {}, &GameGoal::TileType, &GameGoal::TileType);
  if (sameRows && topBarManager.ActiveMovesContainer()) {
    for (int row = 0; row < std::ssize(goals_list); ++row) {
      topBarManager.UpdateGoal(row, goals_list[row].GoalCount, true, false);
    }
    topBarManager.UpdateMoves(moveCount, true, true);
  } else {
    BuildRows(goals_list, moveCount, gldLevel);
  }
  topBarData = goals_list;
}

void TopBar::BuildRows(const Goals& goals_list, int moveCount, int gldLevel) {
  std::vector<GoalEntry> rows;
  for (const GameGoal& goal : goals_list) {
    rows.push_back({.count = goal.GoalCount, .icon = get_sprite_from_id(goal.TileType)});
  }
  topBarManager.SetData(rows, moveCount, kRecord.id, gldLevel, false, kRecord.hud);
  topBarManager.DisableStreakBar();
}

void TopBar::PlayFiveLeft() {
  // The HUD must have an active moves container by now.
  topBarManager.ActiveMovesContainer()->PlayAnimation(GameMovesContainerManager::kLastFive);
}

Ref<HUDGoalTile> TopBar::GoalTile(EnumTileType type) const {
  const auto goal = std::ranges::find(topBarData, type, &GameGoal::TileType);
  if (goal == topBarData.end()) return nullptr;
  // The rows were built in the order of topBarData, so the index there is also the HUD row.
  const int row = static_cast<int>(goal - topBarData.begin());
  return topBarManager.ActiveGoalContainer()->GetGoalTransform(row);
}

}  // namespace mm::connect_dots
