#pragma once

#include <optional>

#include "games/block_placement/template/game_play_settings.h"
#include "games/block_placement/template/level_layout.h"
#include "games/common/file_level_scene.h"

namespace mm::block_placement {

class AudioController;
class RarizOrud_LevelManager;

// The scene of the block-placement game. Its level answers the host through the shared road of
// one level, and is built from its file and the game's settings, which are read first.
class GameScene final
    : public FileLevelScene<Orvane::BlockLevel, RarizOrud_LevelManager, AudioController> {
 public:
  GameScene();
  // Out of line, where the game's sounds and level are known, since the scene makes them.
  ~GameScene() override;

 private:
  bool ReadLevelNeeds() override;
  Ref<RarizOrud_LevelManager> MakeLevel(Orvane::BlockLevel level) override;

  std::optional<Orvane::GamePlaySettings> settings;
};

}  // namespace mm::block_placement
