/*
 * Passes the user id, purchases, levels and ad revenue to the attribution SDK. Initialize is the
 * gate: it needs a stored user id, and until it has succeeded the public event methods drop what
 * they are given. SetAppsflyerOnServerUpdate tries it again when it has not succeeded yet. The
 * retention events go out as its last step.
 */
#include "account/partners/appsflyer.h"

#include <fmt/format.h>

#include "account/partners/partner_events.h"
#include "core/analytics/wexa_analytics.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/store_item.h"
#include "platform/preferences.h"
#include "platform/sdk/attribution_sdk.h"

namespace mm {
namespace {

constexpr char kPartner[] = "af";
constexpr char kDeviceIdKey[] = "appsflyer_id";
constexpr char kAdNetwork[] = "ironSource";

std::string NameOf(AdType type) {
  if (type == AdType::Banner) return "Banner";
  return type == AdType::Interstitial ? "Interstitial" : "RewardedVideo";
}

}  // namespace

void Appsflyer::Initialize() {
  const std::string userId = Prefs().GetString("user_id");
  if (userId.empty()) return;
  try {
    Get<AttributionSdk>().SetCustomerUserId(userId);
    Get<AttributionSdk>().StartAdRevenue();
    sendAppsFlyerId();
    // Set after the SDK calls, so an exception in one of them leaves the flag false and the next
    // server update repeats the whole set-up. AchievementUnlocked does not check the flag itself
    // and has to come after those calls.
    _isInitialized = true;
    AchievementUnlocked();
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this, error);
    WexaLogger::LogError(*this, "Failed to set user_id to AppsFlyer");
  }
}

void Appsflyer::SetAppsflyerOnServerUpdate() {
  if (_isInitialized) {
    sendAppsFlyerId();
  } else {
    Initialize();
  }
}

void Appsflyer::sendAppsFlyerId() {
  // The stored id doubles as the mark that it was reported. It is written after the event is
  // stacked, so an exception before that leaves the report to be tried again.
  if (Prefs().HasKey(kDeviceIdKey)) return;
  const std::string deviceId = Get<AttributionSdk>().DeviceId();
  _wexaAnalytics.AddEventToStack(EVENT_TYPE::APPSFLYER_INIT, deviceId, false);
  Prefs().SetString(kDeviceIdKey, deviceId);
}

void Appsflyer::AchievementUnlocked() {
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Second)) {
    Get<AttributionSdk>().SendEvent({"af_achievement_unlocked", {{"af_description", "1"}}});
  }
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Seventh)) {
    Get<AttributionSdk>().SendEvent({"d7_session", {{"af_description", "1"}}});
  }
}

void Appsflyer::AchievedLevel() {
  if (_isInitialized) Get<AttributionSdk>().SendEvent({"af_level_achieved", {{"af_level", "1"}}});
}

void Appsflyer::SendPurchaseEvent(const StoreItem& item) {
  const std::optional<float> revenue = PriceAmount(item.price);
  // Without a number in the price there is no revenue to report, and the event is left out
  // altogether.
  if (!_isInitialized || !revenue) return;
  // A price of "$4.99" with an empty currencyISO is sent as af_revenue "4.99" and af_currency
  // "USD".
  Get<AttributionSdk>().SendEvent(
      {"af_purchase",
       {{"af_quantity", "1"},
        {"af_currency", item.currencyISO.empty() ? "USD" : item.currencyISO},
        {"af_revenue", fmt::to_string(*revenue)},
        {"af_content_type", item.store_key}}});
}

void Appsflyer::SendAdImpression(const AdInfo& impression, AdType adType) {
  if (!_isInitialized) return;
  // An impression without a known revenue is still logged, with a revenue of 0.
  Get<AttributionSdk>().LogAdRevenue({.monetizationNetwork = kAdNetwork,
                                      .mediationNetwork = kAdNetwork,
                                      .revenue = impression.revenue.value_or(0),
                                      .currency = "USD",
                                      .extraValues = {{"ad_type", NameOf(adType)},
                                                      {"ad_unit", impression.adUnit},
                                                      {"ecpm_payload", impression.encryptedCPM}}});
}

}  // namespace mm
