#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::pipe_connect {

class PipeConnect_LevelManager;

// The scene of the pipe-connect game, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  void PlayOn(FailMode failMode) override;

 private:
  void BuildGame() override;
  void OnStart() override { setupLevel(); }
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;
  void setupLevel();

  // Empty until the level is built, and for good when its file is bad.
  Ref<PipeConnect_LevelManager> levelManager;
  Ref<LevelLifecycle> _lifecycle;
};

}  // namespace mm::pipe_connect
