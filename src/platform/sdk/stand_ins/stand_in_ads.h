#pragma once

#include "platform/sdk/ads_sdk.h"
#include "platform/sdk/stand_ins/stand_in_host.h"

namespace mm {

class Random;

// Always has an ad to show. A full-screen ad is a test sheet.
class StandInAds : public AdsSdk {
 public:
  StandInAds(StandInHost& host, Random& random) : _host(host), _random(random) {}

  void SetListener(std::function<void(const AdEvent&)> listener) override;
  void SetUserId(const std::string& userId) override { _userId = userId; }
  void Initialize(const std::string& appKey, AdUnit unit) override;
  void TrackNetworkState(bool) override {}
  void SetAdaptersDebug(bool) override {}
  void ValidateIntegration() override {}
  void LoadBanner() override;
  void DisplayBanner() override { _host.SetBannerVisible(true); }
  void HideBanner() override { _host.SetBannerVisible(false); }
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placementName) override;
  void ShowRewardedVideo(const std::string& placementName) override;
  void SetPauseGame(bool pause) override { _pauseGame = pause; }
  void OnApplicationPause(bool) override {}

  const std::string& UserId() const { return _userId; }
  // Delivers an event as the mediator would: tests use it to run out of ads.
  void Raise(const AdEvent& event);

 private:
  AdInfo NewAuction(const std::string& adUnit);
  void PresentFullScreen(TestSheet sheet);

  StandInHost& _host;
  Random& _random;
  std::function<void(const AdEvent&)> _listener;
  std::string _userId;
  bool _pauseGame = false;
};

}  // namespace mm
