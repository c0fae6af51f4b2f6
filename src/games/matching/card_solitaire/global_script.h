#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::card_solitaire {

class CardMatch_LevelMaster;

// The scene of the card solitaire, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failMode) override;

  // Empty until the level is built, and for good when its file is bad.
  Ref<CardMatch_LevelMaster> levelMaster;

 private:
  void BuildGame() override;
  void OnStart() override;
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;
  void PlayLevel(int level);

  Ref<LevelLifecycle> _lifecycle;
};

}  // namespace mm::card_solitaire
