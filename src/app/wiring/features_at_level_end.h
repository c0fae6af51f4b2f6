#pragma once

#include "hosting/flow/level_end_listener.h"

namespace mm {

class Node;

// Tells the tournaments and the fans about a level's end, at the turns that the crediting gives
// them.
class FeaturesAtLevelEnd : public LevelEndListener {
 public:
  explicit FeaturesAtLevelEnd(Node& stage) : _stage(stage) {}

  void OnLevelWon(int gameID, int cardType, int discoballs, int score) override;
  void OnLevelLost(int gameID, int cardType) override;
  void OnLevelCredited() override;

 private:
  Node& _stage;
};

}  // namespace mm
