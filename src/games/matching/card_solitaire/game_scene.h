#pragma once

#include "games/common/game_root.h"

namespace mm::card_solitaire {

class CardMatch_LevelMaster;

// The scene of the card solitaire: it reads the player's level, authored or pooled, and builds it.
class GameScene : public GameRoot {
 public:
  GameScene();

  // Empty until the level is built, and for good when its file is bad.
  Ref<CardMatch_LevelMaster> levelMaster;

 private:
  void BuildGame() override;
  void OnStart() override;
  void PlayLevel(int level);
};

}  // namespace mm::card_solitaire
