#pragma once

#include "games/common/file_level_scene.h"
#include "games/pipe_connect/levels/level_data.h"

namespace mm::pipe_connect {

class PipeConnect_LevelManager;
class PipeConnect_SoundManager;

// The scene of the pipe-connect game: it reads the player's level and builds it. Its level answers
// the host through the shared road of one level.
class GameScene final
    : public FileLevelScene<spawnLevel, PipeConnect_LevelManager, PipeConnect_SoundManager> {
 public:
  GameScene();
  // Out of line, where the game's sounds and level are known, since the scene makes them.
  ~GameScene() override;

 private:
  Ref<PipeConnect_LevelManager> MakeLevel(spawnLevel level) override;
};

}  // namespace mm::pipe_connect
