#pragma once

#include "games/common/game_root.h"

namespace mm::tile_match {

class ZedorOraru_LevelMaster;

// The scene of the tile-match game: it reads the player's level and builds it.
class GameScene : public GameRoot {
 public:
  GameScene();

  // Empty until the level is built, and for good when its file is bad.
  Ref<ZedorOraru_LevelMaster> levelMaster;

 private:
  void BuildGame() override;
  void OnStart() override;
  void PlayLevel(int playerLevel);
};

}  // namespace mm::tile_match
