#pragma once

#include "games/common/game_root.h"

namespace mm::merge_shooter {

class VuzizUdezuzo_LevelManager;

// The scene of the number-merge shooter. Its level answers the host through the shared road of
// one level.
class GameScene : public GameRoot {
 public:
  GameScene();

  // Builds the level again, for that player level. With `seed`, its random tiles and numbers
  // come from that seed alone, as the tuning of the levels needs.
  void PlayLevel(int level, std::optional<uint64_t> seed = std::nullopt);
  VuzizUdezuzo_LevelManager* Level() const { return levelManager.Get(); }

 private:
  void BuildGame() override;
  void OnStart() override;
  void OnTestKey(Key key);

  // Empty until the level is built, and for good when its file is bad.
  Ref<VuzizUdezuzo_LevelManager> levelManager;
};

}  // namespace mm::merge_shooter
