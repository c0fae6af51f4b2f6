#pragma once

#include <functional>
#include <string>

#include "platform/sdk/ad_info.h"

namespace mm {

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };

enum class AdEventKind {
  InitializationCompleted,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
  BannerScreenPresented,
  BannerScreenDismissed,
  BannerLeftApplication,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialClicked,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClosed,
  RewardedAvailable,
  RewardedUnavailable,
  RewardedOpened,
  RewardedClicked,
  RewardedRewarded,
  RewardedShowFailed,
  RewardedClosed,
};

struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdEvent {
  AdEventKind kind = AdEventKind::InitializationCompleted;
  AdInfo info = {};
  std::string error = {};
  AdPlacement placement = {};
};

// The ad mediator. Rewarded videos load by themselves; the other kinds load on request.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Initialize(const std::string& appKey, AdUnit unit) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void SetAdaptersDebug(bool enabled) = 0;
  virtual void ValidateIntegration() = 0;

  // Loads a banner of the standard size for the top of the screen.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;

  // Whether the game stays paused while a full-screen ad is on screen.
  virtual void SetPauseGame(bool pause) = 0;
  virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace mm
