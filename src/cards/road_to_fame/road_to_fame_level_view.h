#pragma once

#include <string>
#include <utility>

#include "core/settings/progression_level.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;

// One level on the road to fame: its stretch of the road, and what completing it gives.
class RoadToFameLevelView : public Node {
 public:
  enum class State { Passed, Current, Pending };

  explicit RoadToFameLevelView(ProgressionLevel row) : _row(std::move(row)) {}

  Event<> ChangeNameRequested;

  // Marks the top of the last level's stretch.
  void ShowEndOfRoad(int discoballs);
  static std::string RewardSprite(const ProgressionLevel& row, State state);

 protected:
  void Build() override;

 private:
  void BuildRoad();
  float TravelledFraction() const;
  void AddMilestone(float y, int discoballs, bool isReached);
  void BuildReward(Node& line);
  void BuildPlayer(Node& line);

  ProgressionLevel _row;
  State _state = State::Pending;
  Ref<Animator> _badgeAnimator;
};

}  // namespace mm
