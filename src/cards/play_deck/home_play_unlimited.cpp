/*
 * Runs the free pack from its turn on the home to the unlimited look. StartFreePackOnboarding
 * raises the deck above the dimmed home and waits for a click; the click closes the panel, claims
 * the unlimited time and settles the deck through OnNewPackAchieved, which also ends the turn.
 */
#include "cards/play_deck/deck_orders.h"
#include "cards/play_deck/home_infinity_manager.h"
#include "cards/play_deck/home_play_manager.h"
#include "cards/play_deck/new_pack_onboarding_panel_view.h"
#include "cards/play_deck/play_deck_view.h"
#include "core/data/data_manager.h"
#include "engine/engine.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "platform/time_units.h"

namespace mm {
namespace {

// As long as the 0.3 second clip in which the offer leaves.
constexpr int kEmptyToFullMs = 300;
constexpr int kFreePackRedrawMs = 1500;
// Sets the label alone; the time itself is granted by ClaimUnlimitedCardsForOnboarding.
constexpr int kFreePackLabelSeconds = kSecondsPerHour;

}  // namespace

Task<> HomePlayManager::StartFreePackOnboarding() {
  co_await WaitMs(kTurnDelayMs);
  // Both the flag and the turn must be given up here, since no click will come to do it.
  if (!_isEmptyState) {
    // Cards came while it waited for its turn; it is due again when they have gone.
    OnFreePackOnboardingDone();
    HomeActionResolved();
    co_return;
  }
  Home().homeVisualManager->ToggleTaskAndFansButtonAnimations(false);
  auto& panel = Add<NewPackOnboardingPanelView>();
  panel.SetOnboardingMsg();
  _onboardingPanel = panel;
  _view->SetSortOrder(DeckOrder::kOnboardingDeck);
  _view->buyPackButton->SetInteractable(true);
}

void HomePlayManager::CloseFreePackOnboarding() {
  if (_onboardingPanel.IsAlive()) _onboardingPanel->Destroy();
  _view->ClearSortOrder();
}

void HomePlayManager::OnFreeInfinityOnboardingClicked() {
  CloseFreePackOnboarding();
  ClaimInfinityCardsReward();
}

Task<> HomePlayManager::ClaimInfinityCardsReward() {
  _view->buyPackButton->SetInteractable(false);
  // Claimed before the redraws below, which read the unlimited timer to choose the look.
  Get<DataManager>().ClaimUnlimitedCardsForOnboarding();
  SetEmptyToFullTrigger();
  co_await WaitMs(kEmptyToFullMs);
  PlayInfinityReward(kFreePackLabelSeconds);
  OnNewPackAchieved(/*isPackManagerAction=*/true, /*isOnboarding=*/true);
  co_await WaitMs(kFreePackRedrawMs);
  CheckCardsAndAdjustStatus();
}

void HomePlayManager::OnFreePackOnboardingDone() {
  CloseFreePackOnboarding();
  _isFreePackOnboardingProcessing = false;
  Home().homeVisualManager->ToggleTaskAndFansButtonAnimations(true);
}

Task<> HomePlayManager::PlayInfinityReward(int seconds) {
  _view->homeInfinityManager->SetRewardTime(seconds);
  // An exact match, so the ad offer and the filling loop go straight to the unlimited clip.
  if (_view->packAnimator->CurrentState() == "cardMix_empty") {
    SetEmptyToFullTrigger();
    co_await WaitMs(kEmptyToFullMs);
  }
  _view->packAnimator->Play("Unlimited_apperence");
}

}  // namespace mm
