/*
 * Decides when an ad may be shown and what a rewarded one pays. Both services measure their
 * cooldown in minutes from the last ad, and the interstitial also counts won levels. A rewarded
 * service takes its amounts from a segment and can be updated later without losing the time of its
 * last ad.
 */
#include "shop/ads/ad_services.h"

#include <algorithm>

namespace mm {
namespace {

// Without an earlier ad there is nothing to wait for. The comparison is strict: after an ad at
// 12:00 with 30 minutes, 12:30 sharp is still too early.
bool HasCooledDown(const std::optional<DateTime>& lastAdTime, int minutes, DateTime now) {
  return !lastAdTime || now > lastAdTime->AddMinutes(minutes);
}

}  // namespace

bool InterstitialAdService::IsReadyForAd(DateTime now) const {
  return _currentLevelsAmount >= _levelsAmountNeeded &&
         HasCooledDown(_lastAdTime, _adCooldown, now);
}

void InterstitialAdService::ResetAdCooldown(DateTime now) {
  _currentLevelsAmount = 0;
  _lastAdTime = now;
}

RewardedAdService::RewardedAdService(const Segment& segment)
    : Id(segment.Id), SubType(static_cast<REWARDED_AD_SUBTYPE>(segment.Subtype)) {
  UpdateData(segment);
}

bool RewardedAdService::UpdateData(const Segment& segment) {
  // LastAdTime stays, so a new cooldown also applies to an ad already watched: 40 minutes after
  // it, going from 30 to 60 minutes makes the offer wait again.
  AdCooldown = segment.CoolDown;
  return SetConfigAmount(segment);
}

bool RewardedAdService::IsReadyForAd(DateTime now) const {
  return HasCooledDown(LastAdTime, AdCooldown, now);
}

void RewardedAdService::ResetAdCooldown(DateTime now) { LastAdTime = now; }

float RewardedAdService::GetSecondsUntilNextAd(DateTime now) const {
  if (!LastAdTime) return 0;
  // Clamped at 0 once the cooldown has passed. An ad watched 90 seconds ago with a cooldown of 2
  // minutes leaves 30.
  return static_cast<float>(std::max(0.0, LastAdTime->AddMinutes(AdCooldown) - now));
}

bool RewardedAdService::SetConfigAmount(const Segment& segment) {
  switch (static_cast<REWARDED_AD_SUBTYPE>(segment.Subtype)) {
    case REWARDED_AD_SUBTYPE::REVIVE:
      ConfigAmount = segment.MovesAmount;
      return true;
    case REWARDED_AD_SUBTYPE::REFILL_CARDS:
      ConfigAmount = segment.CardsAmount;
      return true;
    case REWARDED_AD_SUBTYPE::CUSTOMIZATION:
      ConfigAmount = segment.CustomizationItemAmount;
      return true;
    case REWARDED_AD_SUBTYPE::GIFT_BOX:
      ConfigAmount = segment.MaxGiftId;
      return true;
    case REWARDED_AD_SUBTYPE::VIP_DICE:
      ConfigAmount = segment.DiceAmount;
      return true;
    case REWARDED_AD_SUBTYPE::SHOP: {
      // Cash goes before a gift: a CashAmount of 500 pays 500 as CASH, while 0 makes the offer a
      // GIFT_BOX with MaxGiftId as its amount.
      const bool paysCash = segment.CashAmount > 0;
      ConfigAmount = paysCash ? segment.CashAmount : segment.MaxGiftId;
      ConfigType = static_cast<int>(paysCash ? REWARD_TYPE::CASH : REWARD_TYPE::GIFT_BOX);
      return true;
    }
  }
  return false;
}

}  // namespace mm
