#pragma once

#include "engine/scene/scene.h"

namespace mm {

class Gift;
class RewardedAdService;

// "GiftSceneAd": the gift box that a shop ad has paid, opened over the home.
class GiftSceneForShopAd : public Scene {
 public:
  // The box was credited with the ad; this only shows it opening.
  void SetData(const RewardedAdService& service);
  void OnGiftClaimed();

 private:
  void Build() override;

  Ref<Gift> _gift;
};

}  // namespace mm
