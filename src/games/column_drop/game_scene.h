#pragma once

#include "games/column_drop/levels/level_data.h"
#include "games/common/file_level_scene.h"

namespace mm::column_drop {

class LevelManager;
class VozozIdur_SoundManager;

// The scene of the column-drop game: it reads the player's level and builds it.
class GameScene final : public FileLevelScene<LevelData, LevelManager, VozozIdur_SoundManager> {
 public:
  GameScene();
  // Out of line, where the game's sounds and level are known, since the scene makes them.
  ~GameScene() override;

 private:
  Ref<LevelManager> MakeLevel(LevelData level) override;
};

}  // namespace mm::column_drop
