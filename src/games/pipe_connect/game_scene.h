#pragma once

#include "games/common/game_root.h"

namespace mm::pipe_connect {

class PipeConnect_LevelManager;

// The scene of the pipe-connect game: it reads the player's level and builds it. Its level answers
// the host through the shared road of one level.
class GameScene : public GameRoot {
 public:
  GameScene();

 private:
  void BuildGame() override;
  void OnStart() override { setupLevel(); }
  void setupLevel();

  // Empty until the level is built, and for good when its file is bad.
  Ref<PipeConnect_LevelManager> levelManager;
};

}  // namespace mm::pipe_connect
