#pragma once

#include "games/common/game_root.h"

namespace mm::connect_dots {

class DuvireDizo_LevelMaster;

// The scene of the connect-the-dots game, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  // Builds another level in this scene; `lvl` counts from 1.
  void PlayLevel(int lvl);

  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failMode) override;

 private:
  void BuildGame() override;
  void OnStart() override;
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;

  Ref<DuvireDizo_LevelMaster> levelMaster;
};

}  // namespace mm::connect_dots
