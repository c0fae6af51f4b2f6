#pragma once

#include <memory>
#include <vector>

#include "core/data/rewarded_ad_response.h"
#include "core/settings/consts.h"
#include "engine/core/object.h"

namespace mm {

class RewardedAdService;

// The one way to offer and show ads. For a rewarded ad: ask for the response, which also makes it
// the offer that the next completed ad pays; subscribe to the two events; show the ad; and
// unsubscribe when the first of them arrives.
class IAdsManager : public Object {
 public:
  Event<> InterstitialAdReadyToShow;
  // After the reward has been paid.
  Event<> RewardAdCompleted;
  // Ends every ShowRewardedAd: with a reward, without one, or when no ad could be shown.
  Event<> RewardAdClosed;

  virtual void ShowBannerAd() = 0;
  virtual void DestroyBannerAd() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual RewardedAdResponse GetRewardedAdResponseForShopItem(REWARD_TYPE rewardType) = 0;
  virtual std::vector<std::shared_ptr<RewardedAdService>> GetShopAdServices() const = 0;
  // `rewardType` is a REWARD_TYPE, or 0 for any.
  virtual RewardedAdResponse GetRewardedAdResponse(REWARDED_AD_SUBTYPE subtype, int giftId = 0,
                                                   int rewardType = 0) = 0;
  // Ends every rewarded cooldown.
  virtual void SetShopAdItemsTimeFromBackDoor() = 0;
};

}  // namespace mm
