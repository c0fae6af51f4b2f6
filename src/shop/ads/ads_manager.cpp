/*
 * Turns the player's ad segments into services and the mediator's events into rewards and reports.
 * On creation it loads what was stored, subscribes to purchases and ad events, and starts a fetch.
 * Fetched segments are stored and then applied to the services. Won levels feed the interstitial
 * service, which says when the next interstitial is due.
 */
#include "shop/ads/ads_manager.h"

#include <algorithm>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "platform/clock.h"
#include "shop/ads/ads_segment_settings.h"
#include "shop/ads/iron_source_manager.h"

namespace mm {
namespace {

constexpr int kNoSubtype = -1;

bool IsOfType(const Segment& segment, AdType type) {
  return segment.AdType == static_cast<int>(type);
}

}  // namespace

void AdsManager::OnCreate() {
  _adsSegmentSettings = Make<AdsSegmentSettings>();
  _ironSourceManager = Get<IronSourceManager>();
  _adsSegmentData = AdsSegmentDataConverter::ConvertFromDto(
      _adsSegmentStorage.Load().value_or(std::vector<AdsSegmentDto>()));
  _rewardedAdServices = _adsRewardedServiceStorage.Load().value_or(RewardedAdServices());
  // Later code reads through each pointer without a check, as the search by Id does, so empty
  // entries from storage must go first.
  std::erase(_rewardedAdServices, nullptr);

  Get<DataManager>().handlePurchaseComplete.Subscribe(*this, &AdsManager::OnPurchaseComplete);
  _ironSourceManager->AdEventReceived.Subscribe(*this, &AdsManager::OnAdEvent);
  FetchLatestSegments();
}

void AdsManager::ShowBannerAd() { _ironSourceManager->Show(AdType::Banner); }

void AdsManager::DestroyBannerAd() { _ironSourceManager->Hide(AdType::Banner); }

void AdsManager::LoadInterstitialAd() { _ironSourceManager->RestartInterstitialAdLoader(); }

Task<> AdsManager::FetchLatestSegments() {
  // Without a user id nothing is fetched, and what was loaded from storage stays in use.
  if (!Prefs().HasKey("user_id")) co_return;
  const auto segments = co_await _adsSegmentSettings->FetchLatestSegmentsAsync();
  _adsSegmentData.SetData(segments);
  _adsSegmentStorage.Save(AdsSegmentDataConverter::ConvertToDto(_adsSegmentData));
  InitSegmentServices();
}

void AdsManager::InitSegmentServices() {
  // The interstitial service is made anew, so its level count and cooldown start over with each
  // refresh, and it stays empty when no segment asks for it. Rewarded services are updated in
  // place and keep their last ad time.
  _interstitialAdService.reset();
  for (const Segment& segment : _adsSegmentData.Segments) {
    if (IsOfType(segment, AdType::Interstitial)) {
      _interstitialAdService.emplace(segment);
      ListenToLevels();
    } else if (IsOfType(segment, AdType::RewardedVideo)) {
      AddToRewardedAdServices(segment);
    }
  }
  RemoveUnusedRewardedAdServices();
}

void AdsManager::AddToRewardedAdServices(const Segment& segment) {
  const auto known = std::ranges::find(_rewardedAdServices, segment.Id, &RewardedAdService::Id);
  RewardedAdService& service =
      known != _rewardedAdServices.end()
          ? **known
          : *_rewardedAdServices.emplace_back(std::make_shared<RewardedAdService>(segment));
  // The constructor has already applied the segment to a new service but drops the result;
  // applying it again changes nothing and tells whether the subtype is known. A service of an
  // unknown subtype stays in the list.
  if (!service.UpdateData(segment)) WexaLogger::Log(*this, "no config for ad subtype");
}

void AdsManager::RemoveUnusedRewardedAdServices() {
  // With services 3, 7 and 9 and rewarded segments 7 and 9, service 3 goes. An interstitial
  // segment with the same Id does not keep a rewarded service.
  std::erase_if(_rewardedAdServices, [this](const auto& service) {
    return std::ranges::none_of(_adsSegmentData.Segments, [&](const Segment& segment) {
      return IsOfType(segment, AdType::RewardedVideo) && segment.Id == service->Id;
    });
  });
}

// The backend may have other rules for a payer.
void AdsManager::OnPurchaseComplete(bool success, const StoreItem*) {
  if (!success) return;
  FetchLatestSegments();
  _adsRewardedServiceStorage.Save(_rewardedAdServices);
}

void AdsManager::ListenToLevels() {
  // InitSegmentServices comes here after each fetch. Without the flag, a second subscription would
  // count every won level twice.
  if (std::exchange(_listensToLevels, true)) return;
  DataManager& hub = Get<DataManager>();
  hub.HandleGameLevelEnd.Subscribe(*this, &AdsManager::OnGameLevelEnded);
  hub.OnRunningBattleEnded.Subscribe(*this, &AdsManager::OnSocialBattleLevelEnded);
}

void AdsManager::OnGameLevelEnded(bool success, int, int, int, int, int gameMode) {
  // Only wins count, and those in GAME_MODE::DC do not.
  if (success && gameMode != static_cast<int>(GAME_MODE::DC)) ResolveLevelCompletedAmount();
}

void AdsManager::OnSocialBattleLevelEnded(int, bool, BATTLE_RESULT userResult, int) {
  if (userResult == BATTLE_RESULT::WIN) ResolveLevelCompletedAmount();
}

void AdsManager::ResolveLevelCompletedAmount() {
  // The level subscriptions outlast a refresh that brings no interstitial segment, so there may be
  // nothing to count for.
  if (!_interstitialAdService) return;
  _interstitialAdService->CompletedLevel();
  // The win is counted before the check: with 3 levels needed and the cooldown over, the third win
  // raises the event. During the cooldown the count keeps growing, so the first win after it is
  // enough.
  if (!_interstitialAdService->IsReadyForAd(Clock().Now())) return;
  InterstitialAdReadyToShow.Raise();
  LoadInterstitialAd();
  _interstitialAdService->ResetAdCooldown(Clock().Now());
}

void AdsManager::OnAdEvent(const AdEvent& event) {
  switch (event.kind) {
    using enum AdEventKind;
    case BannerLoaded:
    case BannerClicked:
      // For a banner, loading already counts as the impression.
      OnAdImpression(AdType::Banner, event.info, event.kind == BannerClicked);
      break;
    case InterstitialOpened:
      LoadInterstitialAd();
      Userdata::IncrementInterstitialWatchedAmount(*this);
      OnAdImpression(AdType::Interstitial, event.info, false);
      break;
    case InterstitialClicked:
      OnAdImpression(AdType::Interstitial, event.info, true);
      break;
    case RewardedOpened:
    case RewardedClicked:
      OnAdImpression(AdType::RewardedVideo, event.info, event.kind == RewardedClicked);
      break;
    case RewardedRewarded:
      OnRewardEarned(event.info);
      break;
    case RewardedClosed:
    case RewardedShowFailed:
      // Raised for a failed show as well as a closed ad, so that listeners hear of the end either
      // way.
      RewardAdClosed.Raise();
      break;
    default:
      break;
  }
}

// Each auction is reported once, by whichever of its events comes first.
void AdsManager::OnAdImpression(AdType type, const AdInfo& info, bool clicked) {
  // An event without an auction id is not reported. A click after the opening of the same auction
  // is dropped too, so `clicked` is true only when the click is the first event seen.
  if (info.auctionId.empty() || !_auctionIdsSent.insert(info.auctionId).second) return;
  const int subtype =
      type == AdType::RewardedVideo ? static_cast<int>(_rewardedAdIndex) : kNoSubtype;
  Get<IWexaAnalytics>().AddAdImpressionEvent(static_cast<int>(type), info, clicked, subtype);
  Get<DataManager>().PartnersImpressionSuccessEvent(type, info);
}

}  // namespace mm
