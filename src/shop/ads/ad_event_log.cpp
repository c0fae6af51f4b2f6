/*
 * Turns an ad event into the lines to log for it, without writing them anywhere itself.
 * DescribeAdEvent picks the handler name and the detail by the event's kind: mostly the ad unit,
 * the error for failures, or the placement for rewards. An event can give no line, one or two.
 */
#include "shop/ads/ad_event_log.h"

#include <fmt/format.h>

#include "platform/sdk/ads_sdk.h"

namespace mm {
namespace {

// The space is added only before a detail, so a bare handler leaves none trailing:
// "BannerOnAdLoadedEvent" with "top" gives "IronSourceManager::BannerOnAdLoadedEvent top".
std::string Line(std::string_view handler, std::string_view detail = {}) {
  return fmt::format("IronSourceManager::{}{}{}", handler, detail.empty() ? "" : " ", detail);
}

// Both labels come before both values: placement "Shop", reward "Coins" and amount 5 read
// "placementName rewardName Shop Coins rewardAmount 5".
std::string RewardLine(std::string_view handler, const AdPlacement& placement) {
  return Line(handler,
              fmt::format("placementName rewardName {} {} rewardAmount {}", placement.placementName,
                          placement.rewardName, placement.rewardAmount));
}

}  // namespace

std::vector<std::string> DescribeAdEvent(const AdEvent& event) {
  const std::string& unit = event.info.adUnit;
  switch (event.kind) {
    using enum AdEventKind;
    case InitializationCompleted:
      return {Line("SdkInitializationCompletedEvent")};
    case BannerLoaded:
      return {Line("BannerOnAdLoadedEvent", unit)};
    case BannerLoadFailed:
      return {Line("BannerOnAdLoadFailedEvent", event.error)};
    case BannerClicked:
      return {Line("BannerOnAdClickedEvent", unit)};
    case BannerScreenPresented:
      return {Line("BannerOnAdScreenPresentedEvent", unit)};
    case BannerScreenDismissed:
      return {Line("BannerOnAdScreenDismissedEvent", unit)};
    case BannerLeftApplication:
      return {Line("BannerOnAdLeftApplicationEvent", unit)};
    case InterstitialReady:
      return {Line("InterstitialOnAdReadyEvent", unit)};
    case InterstitialLoadFailed:
      return {Line("InterstitialOnAdLoadFailed", event.error)};
    case InterstitialOpened:
      return {Line("InterstitialOnAdOpenedEvent", unit)};
    case InterstitialClicked:
      return {Line("InterstitialOnAdClickedEvent", unit)};
    case InterstitialShowSucceeded:
      // A successful show leaves no line in the log.
      return {};
    // A failed show gives two lines under one handler name, first the error and then the ad unit.
    case InterstitialShowFailed:
      return {Line("InterstitialOnAdShowFailedEvent", event.error),
              Line("InterstitialOnAdShowFailedEvent", unit)};
    case InterstitialClosed:
      return {Line("InterstitialOnAdClosedEvent", unit)};
    case RewardedAvailable:
      return {Line("RewardedVideoOnAdAvailable")};
    case RewardedUnavailable:
      return {Line("RewardedVideoOnAdUnavailable")};
    case RewardedOpened:
      return {Line("RewardedVideoOnAdOpenedEvent", unit)};
    case RewardedClicked:
      return {RewardLine("RewardedVideoOnAdClickedEvent", event.placement),
              Line("RewardedVideoOnAdClickedEvent", unit)};
    case RewardedRewarded:
      return {RewardLine("RewardedVideoOnAdRewardedEvent", event.placement)};
    case RewardedShowFailed:
      return {Line("RewardedVideoOnAdShowFailedEvent", "placementName error " + event.error),
              Line("RewardedVideoOnAdShowFailedEvent", unit)};
    case RewardedClosed:
      return {Line("RewardedVideoOnAdClosedEvent", unit)};
  }
  // Reached only by a value outside the cases above. Without a `default`, a compiler that warns of
  // unhandled enumerators can point out a kind added later.
  return {};
}

}  // namespace mm
