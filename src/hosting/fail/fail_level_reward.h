#pragma once

#include "engine/scene/node.h"
#include "hosting/flow/level_reward.h"

namespace mm {

// One reward that a level would pay, on a tile. There is none for cash, which no level pays.
class FaiLevelReward : public Node {
 public:
  // In the VIP mode the stars are dice.
  enum class Types { DISCO = 0, STARS = 1 };

  FaiLevelReward(Types type, const LevelReward& reward) : _type(type), _reward(reward) {}

 private:
  void Build() override;
  void SetMultiplierImage();

  Types _type;
  LevelReward _reward;
};

}  // namespace mm
