/*
 * Keeps two counts for each goal, joined by the goal's index: the amounts still to make and the
 * counters shown to the player. A tile that reaches a goal's number lowers both, while a camera
 * frame or a number that leapt past a goal lowers only the shown one. Each change goes back to the
 * caller as a credit that names the goal and the tile.
 */
#include "games/merge_shooter/rules/goals.h"

#include <algorithm>

namespace mm::merge_shooter {
namespace {

// A number that grew this far in one go passes a goal below it.
constexpr int kLeap = 2;

}  // namespace

Goals::Goals(const std::vector<Goal>& goals) {
  for (const Goal& goal : goals) {
    _numbers.push_back(goal.number);
    _amounts.push_back(goal.count);
    _shown.push_back(goal.count);
  }
}

std::optional<int> Goals::CameraGoal() const {
  const auto goal = std::ranges::find(_numbers, kCameraNumber);
  if (goal == _numbers.end()) return std::nullopt;
  return static_cast<int>(goal - _numbers.begin());
}

void Goals::Credit(int goal, int tileId, std::vector<GoalCredit>& credits) {
  _shown[goal] = std::max(0, _shown[goal] - 1);
  credits.push_back({goal, tileId});
}

std::vector<GoalCredit> Goals::changeGoalValues(Board& board) {
  std::vector<Tile*> tiles;
  for (const Square square : board.TilePlaces()) {
    tiles.push_back(board.TileAt(square));
  }
  // Ids rise as tiles are made, so when fewer are wanted than match, the older tiles are counted.
  std::ranges::sort(tiles, {}, &Tile::id);

  std::vector<GoalCredit> credits;
  int highestNew = -1;
  int highestNewId = 0;
  for (Tile* tile : tiles) {
    if (const auto counted = _counted.find(tile->id); counted != _counted.end()) {
      // A tile resting on the board is seen at every call, but counts once for the same number.
      if (counted->second == tile->number) continue;
      counted->second = tile->number;
    }
    const auto goal = std::ranges::find(_numbers, tile->number);
    if (goal != _numbers.end()) {
      const auto index = static_cast<int>(goal - _numbers.begin());
      if (tile->number == kCameraNumber || _amounts[index] < 1) continue;
      --_amounts[index];
      _counted[tile->id] = tile->number;
      Credit(index, tile->id, credits);
      _nominated.insert(tile->id);
    } else if (tile->growth >= kLeap) {
      tile->growth = 1;
      // A tile id enters the nominated set for good, so it can earn the credit for a passed goal
      // at most once, and not after it met a goal directly.
      if (tile->number > highestNew && !_nominated.contains(tile->id)) {
        _nominated.insert(tile->id);
        highestNew = tile->number;
        highestNewId = tile->id;
      }
    }
  }

  // The highest new number passed the largest goal below it: the HUD counts that goal once.
  std::optional<int> passed;
  // With goals of 16 and 64, a new 128 credits 64 alone. Without a nominated tile highestNew stays
  // -1 and no goal passes.
  for (int goal = 0; goal < std::ssize(_numbers); ++goal) {
    const int number = _numbers[goal];
    if (number != kCameraNumber && number >= 1 && number < highestNew &&
        (!passed || number > _numbers[*passed])) {
      passed = goal;
    }
  }
  if (passed) Credit(*passed, highestNewId, credits);
  return credits;
}

std::optional<GoalCredit> Goals::CountFrame(int cameraId) {
  const std::optional<int> goal = CameraGoal();
  if (!goal) return std::nullopt;
  _shown[*goal] = std::max(0, _shown[*goal] - 1);
  return GoalCredit{*goal, cameraId};
}

bool Goals::checkAmounts() const {
  return std::ranges::all_of(_amounts, [](int amount) { return amount < 1; });
}

bool Goals::IsSucceed() const {
  // Passed goals and frames lower only the shown counters, so these can finish while amounts
  // remain.
  return checkAmounts() || std::ranges::all_of(_shown, [](int left) { return left < 1; });
}

}  // namespace mm::merge_shooter
