#pragma once

#include <optional>
#include <set>
#include <string>

#include "shop/ads/ad_services.h"
#include "shop/ads/i_ads_manager.h"

namespace mm {

class IronSourceManager;
enum class AdType;
struct AdEvent;
struct AdInfo;

// Builds the ad services from the player's segments, pays completed ads and reports impressions.
class AdsManager : public IAdsManager {
 public:
  void ShowBannerAd() override;
  void DestroyBannerAd() override;
  void ShowInterstitialAd() override { InterstitialAdReadyToShow.Raise(); }
  void ShowRewardedAd() override;
  RewardedAdResponse GetRewardedAdResponseForShopItem(REWARD_TYPE rewardType) override;
  std::vector<std::shared_ptr<RewardedAdService>> GetShopAdServices() const override;
  RewardedAdResponse GetRewardedAdResponse(REWARDED_AD_SUBTYPE subtype, int giftId = 0,
                                           int rewardType = 0) override;
  void SetShopAdItemsTimeFromBackDoor() override;
  void LoadInterstitialAd();

 private:
  void OnCreate() override;
  Task<> FetchLatestSegments();
  void InitSegmentServices();
  void AddToRewardedAdServices(const Segment& segment);
  void RemoveUnusedRewardedAdServices();
  void SaveRewardedAdServices() const;
  void ListenToLevels();
  void ResolveLevelCompletedAmount();
  void OnAdEvent(const AdEvent& event);
  void OnAdImpression(AdType type, const AdInfo& info, bool clicked);
  void OnRewardEarned(const AdInfo& info);
  RewardedAdService* FindRewardedService(REWARDED_AD_SUBTYPE subtype, int rewardType) const;
  void AddRewardPerSubType(const RewardedAdService& service);
  void AddShopReward(const RewardedAdService& service);
  void SendTransaction(const RewardedAdService& service, CURRENCY_TYPE currency);

  Ref<IronSourceManager> _ironSourceManager;
  AdsSegmentData _adsSegmentData;
  std::vector<std::shared_ptr<RewardedAdService>> _rewardedAdServices;
  std::optional<InterstitialAdService> _interstitialAdService;
  bool _listensToLevels = false;
  std::set<std::string> _auctionIdsSent;

  // The offer last asked about, which the next completed ad pays.
  REWARDED_AD_SUBTYPE _rewardedAdIndex = REWARDED_AD_SUBTYPE::REVIVE;
  int _currentGiftId = 0;
  int _currentRewardType = 0;
};

}  // namespace mm
