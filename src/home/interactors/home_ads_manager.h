#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

// Shows the interstitial that the ads service says is due, after everything else on the home.
class HomeAdsManager : public HomeInteractorComponent {
 public:
  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override { CheckForAd(); }
  void OnAdReadyToShow() { _isAdReadyToShow = true; }
  void CheckForAd();

 private:
  void OnCreate() override;

  bool _isAdReadyToShow = false;
};

}  // namespace mm
