#pragma once

#include "engine/core/object.h"
#include "platform/sdk/ads_sdk.h"

namespace mm {

// The wrapper of the ad mediator: it keeps ads loaded and shows them, and knows nothing of rewards.
class IronSourceManager : public Object {
 public:
  using AdType = mm::AdType;

  static constexpr const char* GuidKey = "IronSource.Guid";

  // Every event of the mediator, after the wrapper has taken note of it.
  Event<const AdEvent&> AdEventReceived;
  // The reward's name and amount.
  Event<const std::string&, int> OnRewarded;

  // False when no ad of that kind is loaded.
  bool Show(AdType type);
  bool Show(AdType type, const std::string& placementName);
  void Hide(AdType type);
  void RestartBannerAdLoader();
  void RestartInterstitialAdLoader();

  bool IsInitialized() const { return _isInitialized; }
  bool IsBannerAvailable() const { return _banner.isAvailable; }
  bool IsInterstitialAvailable() const { return _interstitial.isAvailable; }
  bool IsRewardedVideoAvailable() const { return _isRewardedVideoAvailable; }

 private:
  // A kind of ad that is loaded on request.
  struct Slot {
    bool isAvailable = false;
    bool isLoading = false;
    Task<> loader;

    void LoadEnded(bool loaded) {
      isAvailable = loaded;
      isLoading = false;
    }
  };

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  std::string InstallId();
  std::string AppKey() const;
  bool CanShow(AdType type) const;
  Task<> KeepLoaded(AdType type);
  void RequestLoad(AdType type);
  void OnAdEvent(const AdEvent& event);

  bool _isInitialized = false;
  bool _isRewardedVideoAvailable = false;
  Slot _banner;
  Slot _interstitial;
};

}  // namespace mm
