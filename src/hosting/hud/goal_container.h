#pragma once

#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class HUDGoalTile;

struct GoalEntry {
  int count = 0;
  Sprite icon;
  bool hideShadow = false;
};

enum class GoalStyle { Regular, Small, BesideMoves };

// A row of goals, one tile each, shrunk as far as the node's width asks.
class GameGoalContainerManager : public Node {
 public:
  static constexpr int kMaxGoal = 1000;

  void SetGoalsData(const std::vector<GoalEntry>& entries, GoalStyle goalState);
  // Sets the count to `reduceValue` when `useValue`, else adds `reduceValue` to it.
  void UpdateGoal(int goalIndex, int reduceValue, bool useValue, bool playHitAnimation);
  void HideTileShadow(int goalIndex);
  // Where collected pieces fly to.
  HUDGoalTile& GetGoalTransform(int goalIndex) const;
  // 0 for an index that is no goal.
  int GetGoalValue(int goalIndex) const;
  void CheckForAllGoalsCompleted();

  Event<> OnGoalsCompleted;

 private:
  std::vector<int> goals;
  std::vector<Ref<HUDGoalTile>> hudTiles;
};

}  // namespace mm
