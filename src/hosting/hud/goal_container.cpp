/*
 * Lays out a centred row of goal tiles and keeps the count behind each one. SetGoalsData rebuilds
 * both lists in step, so one index names a goal in `goals` and its tile in `hudTiles`. UpdateGoal
 * then changes a count, hands the result to the tile, and lets OnGoalsCompleted be raised once
 * every count is zero.
 */
#include "hosting/hud/goal_container.h"

#include <algorithm>

#include "hosting/hud/goal_tile.h"

namespace mm {
namespace {

float TileScale(GoalStyle style) {
  switch (style) {
    case GoalStyle::Regular:
      return 1.1f;
    case GoalStyle::Small:
      return 0.95f;
    case GoalStyle::BesideMoves:
      break;
  }
  return 1;
}

}  // namespace

void GameGoalContainerManager::SetGoalsData(const std::vector<GoalEntry>& entries,
                                            GoalStyle goalState) {
  for (const Ref<HUDGoalTile>& tile : hudTiles) {
    tile->Destroy();
  }
  hudTiles.clear();
  goals.clear();
  if (entries.empty()) return;

  const float count = static_cast<float>(entries.size());
  // Five Regular goals in a width of 600 want 150 * 1.1 = 165 each but get 600 / 5 = 120, so the
  // tiles scale to 0.8 and their centres run from -240 to 240.
  const float step = std::min(HUDGoalTile::kSide * TileScale(goalState), Size().x / count);
  float x = -step * (count - 1) / 2;
  for (const GoalEntry& entry : entries) {
    auto& tile = Placed(Add<HUDGoalTile>(), {.at = {x, 0}, .scale = step / HUDGoalTile::kSide});
    tile.SetTileData(entry.count, entry.icon, entry.hideShadow);
    hudTiles.push_back(tile);
    goals.push_back(entry.count);
    x += step;
  }
}

void GameGoalContainerManager::UpdateGoal(int goalIndex, int reduceValue, bool useValue,
                                          bool playHitAnimation) {
  // The bounds check of at() also covers the unchecked tile access below, because both lists have
  // the same length.
  int& count = goals.at(goalIndex);
  count = std::clamp(useValue ? reduceValue : count + reduceValue, 0, kMaxGoal);
  hudTiles[goalIndex]->UpdateGoal(count, playHitAnimation);
  if (count == 0) CheckForAllGoalsCompleted();
}

void GameGoalContainerManager::HideTileShadow(int goalIndex) {
  GetGoalTransform(goalIndex).HideShadow();
}

HUDGoalTile& GameGoalContainerManager::GetGoalTransform(int goalIndex) const {
  return *hudTiles.at(goalIndex);
}

int GameGoalContainerManager::GetGoalValue(int goalIndex) const {
  return goalIndex >= 0 && goalIndex < std::ssize(goals) ? goals[goalIndex] : 0;
}

void GameGoalContainerManager::CheckForAllGoalsCompleted() {
  if (!goals.empty() && std::ranges::all_of(goals, [](int count) { return count == 0; })) {
    OnGoalsCompleted.Raise();
  }
}

}  // namespace mm
