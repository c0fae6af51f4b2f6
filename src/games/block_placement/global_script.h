#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::block_placement {

class RarizOrud_LevelManager;

// The scene of the block-placement game, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failMode) override;

 private:
  void BuildGame() override;
  void OnStart() override { setupLevel(); }
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;
  void setupLevel();

  // Empty until the level is built, and for good when its file is bad.
  Ref<RarizOrud_LevelManager> levelManager;
  Ref<LevelLifecycle> _lifecycle;
  int previousBoosterIndex = -1;
};

}  // namespace mm::block_placement
