/*
 * Takes a turn on the home to show an interstitial once the ads service has raised its ready
 * event; the event just sets a flag, the next update consumes it, and the turn ends as soon as
 * Show returns.
 */
#include "home/interactors/home_ads_manager.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "platform/sdk/ad_info.h"
#include "shop/ads/iron_source_manager.h"

namespace mm {

void HomeAdsManager::OnCreate() {
  _priority = SHOW_AD;
  AddToHomesInteractorsList();
}

void HomeAdsManager::InitComponent() {
  Get<DataManager>().AdsManager->InterstitialAdReadyToShow.Subscribe(
      *this, &HomeAdsManager::OnAdReadyToShow);
  DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
}

void HomeAdsManager::UpdateByPartiesMode() {
  if (!std::exchange(_isAdReadyToShow, false)) return DoneProccessingWithNoAction();
  RequestHomeAction(true);
}

void HomeAdsManager::CheckForAd() {
  _isAdReadyToShow = false;
  Get<IronSourceManager>().Show(AdType::Interstitial);
  HomeActionResolved();
}

}  // namespace mm
