/*
 * Declares the manager that the game asks for ads and that listens to the ad mediator, to
 * purchases and to finished levels. Its state falls into what is kept in storage, namely the
 * segments and the rewarded services, and what lives only as long as the object, such as the
 * interstitial's progress and the auctions reported. A rewarded ad takes two steps: asking about
 * an offer records it, and the mediator's later event pays it.
 */
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/data/data_storage.h"
#include "core/data/i_ads_manager.h"
#include "shop/ads/ad_services.h"

namespace mm {

class AdsSegmentSettings;
class IronSourceManager;
enum class AdType;
struct AdEvent;
struct AdInfo;
struct StoreItem;

using RewardedAdServices = std::vector<std::shared_ptr<RewardedAdService>>;
using AdsSegmentStorage = IDataStorage<std::vector<AdsSegmentDto>>;
using AdsRewardedServiceStorage = IDataStorage<RewardedAdServices>;

// Builds the ad services from the player's segments, pays completed ads and reports impressions.
class AdsManager : public IAdsManager {
 public:
  // Where the ads' segment is stored.
  static constexpr char kStorageKey[] = "current_ads_segment_data";

  void ShowBannerAd() override;
  void DestroyBannerAd() override;
  // Raises the event directly: neither the level count nor the cooldown is consulted or reset.
  void ShowInterstitialAd() override { InterstitialAdReadyToShow.Raise(); }
  void ShowRewardedAd() override;
  RewardedAdResponse GetRewardedAdResponseForShopItem(REWARD_TYPE rewardType) override;
  RewardedAdServices GetShopAdServices() const override;
  RewardedAdResponse GetRewardedAdResponse(REWARDED_AD_SUBTYPE subtype, int giftId = 0,
                                           int rewardType = 0) override;
  void SetShopAdItemsTimeFromBackDoor() override;
  void LoadInterstitialAd();

 private:
  void OnCreate() override;
  // Runs on creation and again after each successful purchase.
  Task<> FetchLatestSegments();
  void InitSegmentServices();
  void AddToRewardedAdServices(const Segment& segment);
  void RemoveUnusedRewardedAdServices();
  void OnPurchaseComplete(bool success, const StoreItem* item);

  void ListenToLevels();
  void OnGameLevelEnded(bool success, int gameId, int level, int cardType, int discoballs,
                        int gameMode);
  void OnSocialBattleLevelEnded(int opponentId, bool completed, BATTLE_RESULT userResult,
                                int gameId);
  // Shared by both kinds of won level, so ordinary games and social battles add to one count.
  void ResolveLevelCompletedAmount();

  void OnAdEvent(const AdEvent& event);
  void OnAdImpression(AdType type, const AdInfo& info, bool clicked);
  // Takes only the ad's info; which offer to pay comes from the fields that remember the last one
  // asked about.
  void OnRewardEarned(const AdInfo& info);
  void GrantRewardOnAdComplete(const RewardedAdService* service);
  void UpdateRewardedAdServices(RewardedAdService* paid);
  RewardedAdService* FindRewardedService(REWARDED_AD_SUBTYPE subtype, int rewardType) const;
  void AddRewardPerSubType(const RewardedAdService& service);
  void AddShopReward(const RewardedAdService& service);
  void SendTransaction(const RewardedAdService& service, CURRENCY_TYPE currency);

  AdsSegmentStorage _adsSegmentStorage{*this, kStorageKey};
  AdsRewardedServiceStorage _adsRewardedServiceStorage{*this, "current_rewarded_ad_services_data"};
  Ref<AdsSegmentSettings> _adsSegmentSettings;
  Ref<IronSourceManager> _ironSourceManager;
  // Loaded from storage on creation and replaced by each fetch that completes.
  AdsSegmentData _adsSegmentData;
  // A refresh updates these objects in place, so a holder of one of the pointers sees the new
  // cooldown and amount. An offer that is withdrawn leaves the list, but lives on while someone
  // holds it.
  RewardedAdServices _rewardedAdServices;
  // Empty until a fetch brings an interstitial segment. If there are several, the last one counts.
  std::optional<InterstitialAdService> _interstitialAdService;
  // Stays set after the first interstitial segment, even when a later refresh has none.
  bool _listensToLevels = false;
  // Auctions already reported, across all ad types.
  std::set<std::string> _auctionIdsSent;

  // The offer last asked about, which the next completed ad pays.
  REWARDED_AD_SUBTYPE _rewardedAdIndex = REWARDED_AD_SUBTYPE::REVIVE;
  int _currentGiftId = 0;
  int _currentRewardType = 0;
};

}  // namespace mm
