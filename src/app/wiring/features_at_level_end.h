#pragma once

#include "hosting/flow/level_end_listener.h"

namespace mm {

class Node;

// Tells the tournaments, the fans and the cards about a level's end, at the turns that the
// crediting gives them.
class FeaturesAtLevelEnd : public LevelEndListener {
 public:
  explicit FeaturesAtLevelEnd(Node& stage) : _stage(stage) {}

  void OnLevelWon(int gameID, int cardType, int discoballs, int score) override;
  void OnLevelLost(int gameID, int cardType) override;
  void OnLevelCredited() override;
  void OnLevelRecorded(bool isSuccessful) override;

 private:
  Node& _stage;
};

}  // namespace mm
