/*
 * Connects the game to the ads SDK and keeps a banner and an interstitial loaded through two
 * polling coroutines. SDK events arrive in OnAdEvent, which updates the availability flags that
 * CanShow and the loaders read. Rewarded videos are not requested here; their flag simply follows
 * the SDK's events.
 */
#include "shop/ads/iron_source_manager.h"

#include "core/data/userdata.h"
#include "core/logging/wexa_logger.h"
#include "home/layout/safe_area.h"
#include "platform/asset_store.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "shop/ads/ad_event_log.h"

namespace mm {
namespace {

constexpr float kRetrySeconds = 30;
constexpr char kSdkSettingsFile[] = "data/sdk_settings.json";

}  // namespace

void IronSourceManager::OnCreate() {
  AdsSdk& sdk = Get<AdsSdk>();
  // The listener goes in before Initialize, so that the completion event cannot be missed; without
  // it _isInitialized stays false and nothing loads or shows.
  sdk.SetListener([this](const AdEvent& event) { OnAdEvent(event); });
  sdk.SetUserId(InstallId());
  const std::string appKey = AppKey();
  for (const AdUnit unit :
       {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner}) {
    sdk.Initialize(appKey, unit);
  }
  sdk.TrackNetworkState(false);
  sdk.SetAdaptersDebug(false);
}

void IronSourceManager::OnStart() {
  if (SafeAreaChecker::IsBannerActive()) RestartBannerAdLoader();
  RestartInterstitialAdLoader();
}

void IronSourceManager::OnPause(bool paused) { Get<AdsSdk>().OnApplicationPause(paused); }

std::string IronSourceManager::InstallId() {
  // The id is generated once and stored, so later starts reuse it.
  if (Prefs().GetString(GuidKey).empty()) Prefs().SetString(GuidKey, Rng().Uuid());
  return Prefs().GetString(GuidKey);
}

std::string IronSourceManager::AppKey() const {
  const auto settings = Json::Parse(Assets().Read(kSdkSettingsFile).value_or(""));
  // Settings that are missing or do not parse fall back to a default Json.
  return settings.value_or(Json())["ad_app_key"].AsString();
}

bool IronSourceManager::Show(AdType type) {
  // Checked before Show, so a refused ad leaves the pause setting untouched. Banners share the
  // screen with the game and never set it.
  if (CanShow(type) && type != AdType::Banner) Get<AdsSdk>().SetPauseGame(true);
  return Show(type, "");
}

bool IronSourceManager::Show(AdType type, const std::string& placementName) {
  if (!CanShow(type)) return false;
  switch (type) {
    case AdType::Banner:
      Get<AdsSdk>().DisplayBanner();
      break;
    case AdType::Interstitial:
      Get<AdsSdk>().ShowInterstitial(placementName);
      break;
    case AdType::RewardedVideo:
      Get<AdsSdk>().ShowRewardedVideo(placementName);
      break;
  }
  return true;
}

void IronSourceManager::Hide(AdType type) {
  if (type == AdType::Banner && CanShow(type)) Get<AdsSdk>().HideBanner();
}

bool IronSourceManager::CanShow(AdType type) const {
  if (!_isInitialized) return false;
  if (type == AdType::RewardedVideo) return _isRewardedVideoAvailable;
  return type == AdType::Banner ? _banner.isAvailable : _interstitial.isAvailable;
}

void IronSourceManager::RestartBannerAdLoader() {
  // The old loop is stopped first, or two would poll the same slot. The slot's flags survive the
  // restart, so a load still under way is not requested again.
  _banner.loader.Stop();
  _banner.loader = KeepLoaded(AdType::Banner);
}

void IronSourceManager::RestartInterstitialAdLoader() {
  _interstitial.loader.Stop();
  _interstitial.loader = KeepLoaded(AdType::Interstitial);
}

// Checks the slot every 30 seconds once the SDK is ready. If a request made at 0 s fails at 5 s,
// the retry comes at 30 s; an interstitial closed at 70 s is replaced at 90 s.
Task<> IronSourceManager::KeepLoaded(AdType type) {
  Slot& slot = type == AdType::Banner ? _banner : _interstitial;
  co_await WaitFrames();
  co_await WaitUntil([this] { return _isInitialized; });
  while (true) {
    if (!slot.isAvailable && !slot.isLoading) {
      // Set before the request: if the result arrived during the call, setting it afterwards would
      // undo LoadEnded and block further loads.
      slot.isLoading = true;
      RequestLoad(type);
    }
    co_await WaitSeconds(kRetrySeconds);
  }
}

void IronSourceManager::RequestLoad(AdType type) {
  if (type == AdType::Banner) {
    Get<AdsSdk>().LoadBanner();
    WexaLogger::Log(*this, "IronSourceManager::BannerAdLoader load");
  } else {
    Get<AdsSdk>().LoadInterstitial();
    WexaLogger::Log(*this, "IronSourceManager::InterstitialAdLoader load");
  }
}

void IronSourceManager::OnAdEvent(const AdEvent& event) {
  switch (event.kind) {
    using enum AdEventKind;
    case InitializationCompleted:
      _isInitialized = true;
      Get<AdsSdk>().ValidateIntegration();
      break;
    case BannerLoaded:
    case BannerLoadFailed:
      _banner.LoadEnded(event.kind == BannerLoaded);
      Userdata::SetBannerActive(*this, _banner.isAvailable ? 1 : 0);
      break;
    case InterstitialReady:
    case InterstitialLoadFailed:
      _interstitial.LoadEnded(event.kind == InterstitialReady);
      break;
    case InterstitialShowFailed:
    case InterstitialClosed:
      // A closed or failed interstitial is spent; clearing the flag lets the loader fetch another
      // on its next round.
      _interstitial.isAvailable = false;
      break;
    case RewardedAvailable:
    case RewardedUnavailable:
      _isRewardedVideoAvailable = event.kind == RewardedAvailable;
      break;
    case RewardedRewarded:
      OnRewarded.Raise(event.placement.rewardName, event.placement.rewardAmount);
      break;
    default:
      break;
  }
  for (const std::string& line : DescribeAdEvent(event)) {
    WexaLogger::Log(*this, line);
  }
  // Raised last, so subscribers that query the manager see the state after this event.
  AdEventReceived.Raise(event);
}

}  // namespace mm
