#pragma once

#include "games/common/game_root.h"

namespace mm::flood::scene_authored {

class DuzuvOzaz_LevelManager;

// The scene of the flood game whose levels are painted grids. Its level answers the host through
// the shared road of one level.
class GameScene : public GameRoot {
 public:
  GameScene();

  DuzuvOzaz_LevelManager& LevelManager() const { return *levelManager; }

 private:
  void BuildGame() override;

  Ref<DuzuvOzaz_LevelManager> levelManager;
};

}  // namespace mm::flood::scene_authored
