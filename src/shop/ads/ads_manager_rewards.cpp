/*
 * Finds the rewarded-ad rule behind an offer, reports whether that offer can run, and pays it once
 * the ad has been watched. The two halves are joined by shared members: GetRewardedAdResponse
 * stores the subtype and gift id, the shop variant also stores the reward type, and OnRewardEarned
 * reads them back. The query for an offer therefore has to come before its ad is shown. Payment
 * then runs in order: find the rule, grant the reward, restart the cooldown and save, tell the
 * listeners.
 */
#include <algorithm>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "platform/clock.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/iron_source_manager.h"

namespace mm {
namespace {

// In FindRewardedService zero matches a rule whatever its ConfigType, so it doubles as the reset
// value of _currentRewardType.
constexpr int kAnyRewardType = 0;
constexpr int kUndoubledGiftId = 1;

// For a gift box offer ConfigAmount is the highest gift id allowed. With ConfigAmount 5, gifts 2
// to 5 pass, while 6 is over the limit and 1 is excluded by name.
bool GetSegmentAvailability(const RewardedAdService& service, int giftId, DateTime now) {
  if (!service.IsReadyForAd(now)) return false;
  return service.SubType != REWARDED_AD_SUBTYPE::GIFT_BOX ||
         (giftId <= service.ConfigAmount && giftId != kUndoubledGiftId);
}

}  // namespace

void AdsManager::ShowRewardedAd() {
  // A refused Show leads to RewardAdClosed alone, so a listener such as ShopAdItem ends its wait
  // without a payment.
  if (_ironSourceManager->Show(AdType::RewardedVideo)) return;
  // Else the caller's handlers would stay attached and fire on some later ad.
  After(0, [this] { RewardAdClosed.Raise(); });
}

RewardedAdResponse AdsManager::GetRewardedAdResponse(REWARDED_AD_SUBTYPE subtype, int giftId,
                                                     int rewardType) {
  // An abandoned shop ad must not narrow the search for what the next ad pays.
  if (subtype != REWARDED_AD_SUBTYPE::SHOP) _currentRewardType = kAnyRewardType;
  // With no rules loaded, the subtype and gift id of the previous query stay in place.
  if (_rewardedAdServices.empty()) return {};
  _rewardedAdIndex = subtype;
  _currentGiftId = giftId;
  const RewardedAdService* service = FindRewardedService(subtype, rewardType);
  if (!service) return {};
  // The first two answers are independent: a rule may allow the ad while none is loaded, and the
  // reverse.
  return {.AvailablePerSegment = GetSegmentAvailability(*service, giftId, Clock().Now()),
          .IsAdReady = _ironSourceManager->IsRewardedVideoAvailable(),
          .ConfigAmount = service->ConfigAmount};
}

RewardedAdResponse AdsManager::GetRewardedAdResponseForShopItem(REWARD_TYPE rewardType) {
  // Stored before the query below, which leaves it alone for SHOP. OnRewardEarned needs it to tell
  // the shop rules apart.
  _currentRewardType = static_cast<int>(rewardType);
  const auto* service = FindRewardedService(REWARDED_AD_SUBTYPE::SHOP, _currentRewardType);
  // A shop gift box rule carries the gift's id in ConfigAmount: 3 means gift 3, which
  // AddShopReward later claims through _currentGiftId.
  const int giftId = service && rewardType == REWARD_TYPE::GIFT_BOX ? service->ConfigAmount : 0;
  return GetRewardedAdResponse(REWARDED_AD_SUBTYPE::SHOP, giftId, _currentRewardType);
}

RewardedAdServices AdsManager::GetShopAdServices() const {
  // Copies the list but shares the services in it, so a cooldown restarted here shows in the
  // copies that callers hold.
  auto services = _rewardedAdServices;
  std::erase_if(services,
                [](const auto& service) { return service->SubType != REWARDED_AD_SUBTYPE::SHOP; });
  return services;
}

void AdsManager::SetShopAdItemsTimeFromBackDoor() {
  for (const auto& service : _rewardedAdServices) {
    // Clears the time on every rule, whatever its subtype, and writes nothing to storage.
    service->LastAdTime.reset();
  }
  Get<DataManager>().InvokeShopRefreshData();
}

RewardedAdService* AdsManager::FindRewardedService(REWARDED_AD_SUBTYPE subtype,
                                                   int rewardType) const {
  // The first match in list order wins. The list keeps ownership of the result, and null means
  // that no rule fits.
  const auto found = std::ranges::find_if(_rewardedAdServices, [&](const auto& service) {
    return service->SubType == subtype &&
           (rewardType == kAnyRewardType || service->ConfigType == rewardType);
  });
  return found == _rewardedAdServices.end() ? nullptr : found->get();
}

void AdsManager::OnRewardEarned(const AdInfo& info) {
  Userdata::IncrementRewardedWatchedAmount(*this);
  // Found once, because a screen that sees the payment may ask about another offer.
  RewardedAdService* service = FindRewardedService(_rewardedAdIndex, _currentRewardType);
  GrantRewardOnAdComplete(service);
  // Runs before the event, because it resets _currentRewardType: a listener that queried its next
  // offer first would have its choice wiped. Listeners also see the new cooldown this way.
  UpdateRewardedAdServices(service);
  RewardAdCompleted.Raise();
  Get<DataManager>().InvokeShopRefreshData();
  LoadInterstitialAd();
  OnAdImpression(AdType::RewardedVideo, info, false);
}

void AdsManager::GrantRewardOnAdComplete(const RewardedAdService* service) {
  // Without a matching rule nothing is paid, yet OnRewardEarned still raises its events.
  if (service) AddRewardPerSubType(*service);
}

void AdsManager::UpdateRewardedAdServices(RewardedAdService* paid) {
  if (paid) paid->ResetAdCooldown(Clock().Now());
  _adsRewardedServiceStorage.Save(_rewardedAdServices);
  _currentRewardType = kAnyRewardType;
}

void AdsManager::AddRewardPerSubType(const RewardedAdService& service) {
  DataManager& hub = Get<DataManager>();
  switch (service.SubType) {
    case REWARDED_AD_SUBTYPE::REFILL_CARDS:
      hub.addCard(CARD_TYPE::REGULAR, service.ConfigAmount);
      SendTransaction(service, CURRENCY_TYPE::CARD);
      break;
    case REWARDED_AD_SUBTYPE::GIFT_BOX:
      // The cash comes from the gift stored by the last query; ConfigAmount only limits which
      // gifts qualify.
      hub.addCash(hub.getGiftBoxById(_currentGiftId).cash);
      SendTransaction(service, CURRENCY_TYPE::CASH);
      break;
    case REWARDED_AD_SUBTYPE::VIP_DICE:
      hub.AddDice(service.ConfigAmount, false);
      SendTransaction(service, CURRENCY_TYPE::DICE);
      break;
    case REWARDED_AD_SUBTYPE::SHOP:
      AddShopReward(service);
      break;
    case REWARDED_AD_SUBTYPE::REVIVE:
    case REWARDED_AD_SUBTYPE::CUSTOMIZATION:
      // The screen that offered the ad gives these itself.
      break;
  }
}

void AdsManager::AddShopReward(const RewardedAdService& service) {
  DataManager& hub = Get<DataManager>();
  switch (static_cast<REWARD_TYPE>(service.ConfigType)) {
    case REWARD_TYPE::CASH:
      hub.addCash(service.ConfigAmount);
      SendTransaction(service, CURRENCY_TYPE::CASH);
      break;
    case REWARD_TYPE::GIFT_BOX:
      hub.claimGiftBox(_currentGiftId, false);
      break;
    case REWARD_TYPE::CARD:
      hub.addCard(CARD_TYPE::REGULAR, service.ConfigAmount);
      SendTransaction(service, CURRENCY_TYPE::CARD);
      break;
    default:
      break;
  }
}

void AdsManager::SendTransaction(const RewardedAdService& service, CURRENCY_TYPE currency) {
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::WATCH_AD, currency,
                                            service.ConfigAmount, SOURCE_TYPE::AD_ID,
                                            static_cast<int>(service.SubType), true);
}

}  // namespace mm
