#pragma once

#include "games/common/game_root.h"

namespace mm::column_drop {

class LevelManager;

// The scene of the column-drop game: it reads the player's level and builds it.
class GameScene : public GameRoot {
 public:
  GameScene();

 private:
  void BuildGame() override;
  void OnStart() override { setupLevel(); }
  void setupLevel();

  // Empty until the level is built, and for good when its file is bad.
  Ref<LevelManager> levelManager;
};

}  // namespace mm::column_drop
