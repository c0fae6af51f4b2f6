#pragma once

#include <map>
#include <set>
#include <vector>

#include "games/merge_shooter/levels/level_data.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// A goal that the HUD lowers by one, and the tile that earned it.
struct GoalCredit {
  int goal = 0;
  int tileId = 0;
};

// Counts the goals as merges make their numbers. The HUD keeps its own counters, which also take
// the frames of cameras and the credit of a number that grew past a goal.
class Goals {
 public:
  explicit Goals(const std::vector<Goal>& goals);

  const std::vector<int>& Numbers() const { return _numbers; }
  // The counters that the HUD shows.
  const std::vector<int>& Shown() const { return _shown; }
  // The goal of camera frames, if the level has one.
  std::optional<int> CameraGoal() const;

  // Looks at every tile of the board, in the order in which they were made.
  std::vector<GoalCredit> changeGoalValues(Board& board);
  // A tile that took a new number by a merge may count again.
  void Forget(int tileId) { _counted.erase(tileId); }
  // A camera's frame reached the HUD.
  std::optional<GoalCredit> CountFrame(int cameraId);
  // Every number goal is made; a level with frames is won through the HUD alone.
  bool checkAmounts() const;
  bool IsSucceed() const;

 private:
  void Credit(int goal, int tileId, std::vector<GoalCredit>& credits);

  std::vector<int> _numbers;
  std::vector<int> _amounts;
  std::vector<int> _shown;
  // The number with which each counted tile was counted.
  std::map<int, int> _counted;
  std::set<int> _nominated;
};

}  // namespace mm::merge_shooter
