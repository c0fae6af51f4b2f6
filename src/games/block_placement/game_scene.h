#pragma once

#include "games/common/game_root.h"

namespace mm::block_placement {

class RarizOrud_LevelManager;

// The scene of the block-placement game. Its level answers the host through the shared road of
// one level.
class GameScene : public GameRoot {
 public:
  GameScene();

 private:
  void BuildGame() override;
  void OnStart() override { setupLevel(); }
  void setupLevel();

  // Empty until the level is built, and for good when its file is bad.
  Ref<RarizOrud_LevelManager> levelManager;
};

}  // namespace mm::block_placement
