#pragma once

#include "games/common/game_root.h"

namespace mm::connect_dots {

class DuvireDizo_LevelMaster;

// The scene of the connect-the-dots game: its level master builds each level in it.
class GameScene : public GameRoot {
 public:
  GameScene();

  // Builds another level in this scene; `lvl` counts from 1.
  void PlayLevel(int lvl);

 private:
  void BuildGame() override;
  void OnStart() override;

  Ref<DuvireDizo_LevelMaster> levelMaster;
};

}  // namespace mm::connect_dots
