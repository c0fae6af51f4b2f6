#pragma once

#include "games/common/game_root.h"

namespace mm {
class LevelLifecycle;
}

namespace mm::merge_shooter {

class VuzizUdezuzo_LevelManager;

// The scene of the number-merge shooter, and its side of the contract with the host.
class GlobalScript : public GameRoot {
 public:
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() override;
  void PlayOn(FailMode failMode) override;

  // Builds the level again, for that player level. With `seed`, its random tiles and numbers
  // come from that seed alone, as the tuning of the levels needs.
  void PlayLevel(int level, std::optional<uint64_t> seed = std::nullopt);
  VuzizUdezuzo_LevelManager* Level() const { return levelManager.Get(); }

 private:
  void BuildGame() override;
  void OnStart() override;
  void OnBoosterOverlayShown(int boosterId) override;
  void OnBoosterOverlayHidden() override;
  void OnTestKey(Key key);

  // Empty until the level is built, and for good when its file is bad.
  Ref<VuzizUdezuzo_LevelManager> levelManager;
  Ref<LevelLifecycle> _lifecycle;
};

}  // namespace mm::merge_shooter
