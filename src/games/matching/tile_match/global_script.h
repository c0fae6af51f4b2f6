#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::tile_match {

class ZedorOraru_LevelMaster;

// The scene of the tile-match game, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failMode) override;
  void CloseUseBoosterPopup() override;

  // Empty until the level is built, and for good when its file is bad.
  Ref<ZedorOraru_LevelMaster> levelMaster;

 private:
  void BuildGame() override;
  void OnStart() override;
  void OnBoosterOverlayShown(int boosterId) override;
  void PlayLevel(int playerLevel);

  Ref<LevelLifecycle> _lifecycle;
};

}  // namespace mm::tile_match
