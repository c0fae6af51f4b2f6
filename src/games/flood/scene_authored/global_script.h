#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::flood::scene_authored {

class DuzuvOzaz_LevelManager;

// The scene of the flood game whose levels are painted grids, and its side of the contract with
// the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failmode) override;

  DuzuvOzaz_LevelManager& LevelManager() const { return *levelManager; }

 private:
  void BuildGame() override;
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;

  Ref<DuzuvOzaz_LevelManager> levelManager;
  Ref<LevelLifecycle> _lifecycle;
};

}  // namespace mm::flood::scene_authored
