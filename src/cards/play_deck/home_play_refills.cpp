/*
 * Brings cards into the deck, from a click on the empty deck's button or from a pack that has come
 * due. A click leads to an ad, the free pack or a cash purchase; a due pack first waits for a turn
 * on the home, which ExecuteHomeAction begins. Arrivals end in OnNewPackAchieved, which plays the
 * landing, redraws the deck, gives up the turn and lets the player press again.
 * _isMixAnimationPlaying and _isEmptyPackAnimation keep hits from landing cards on top of the
 * wrong clip.
 */
#include <algorithm>

#include "cards/play_deck/home_play_manager.h"
#include "cards/play_deck/play_deck_view.h"
#include "cards/rewards/claim_flows.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/settings/card_tier.h"
#include "engine/engine.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "meta/events/home/home_promotions_manager.h"
#include "platform/http.h"

namespace mm {
namespace {

constexpr int kEmptyStartDelayMs = 50;
// By how many cards drop into an empty deck: one, two, or three and more.
constexpr int kEmptyToCardsMs[] = {325, 425, 950};

}  // namespace

void HomePlayManager::OnPurchaseCardsPackButtonClicked() {
  // ShowEmptyOffer turns the ad flag on only when no free pack is pending, so the order of these
  // tests follows the offer drawn.
  if (_adButtonIsOn) {
    WatchRefillAd();
  } else if (_isFreePackOnboardingProcessing) {
    OnFreeInfinityOnboardingClicked();
  } else {
    BuyRefill();
  }
}

void HomePlayManager::WatchRefillAd() {
  // Leaves before the button is disabled, so the player can try again once back online.
  if (!Http().IsReachable()) {
    Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene");
    return;
  }
  _view->buyPackButton->SetInteractable(false);
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  // An ad pays the offer asked about last, and other screens have asked since the deck was drawn.
  ads.GetRewardedAdResponse(REWARDED_AD_SUBTYPE::REFILL_CARDS);
  // Both handlers are attached before the ad is shown, so that neither event is missed.
  ads.RewardAdCompleted.Subscribe(*this, &HomePlayManager::AdFinished);
  ads.RewardAdClosed.Subscribe(*this, &HomePlayManager::AdClosed);
  ads.ShowRewardedAd();
}

void HomePlayManager::StopWatchingAd() {
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  ads.RewardAdCompleted.Unsubscribe(*this);
  ads.RewardAdClosed.Unsubscribe(*this);
}

void HomePlayManager::AdFinished() {
  // Whichever event comes first detaches both handlers. A close that follows a completed ad
  // therefore does not redraw the deck through AdClosed while the card is on its way.
  StopWatchingAd();
  _adButtonIsOn = false;
  Make<ClaimNewCardsFlow>(TierCardSprite(kRegularTier), 1, /*isRefill=*/true,
                          /*isPackManagerAction=*/true);
}

void HomePlayManager::AdClosed() {
  StopWatchingAd();
  // If the deck is still empty, this redraw offers a refill afresh and sets the button that
  // WatchRefillAd disabled.
  CheckCardsAndAdjustStatus();
}

void HomePlayManager::BuyRefill() {
  auto& root = Get<WexaMain>();
  if (!root.CanPurchaseWithCash(root.NextCardsPackPurchaseAmount())) {
    Home().homePromotionsManager->ShowShopOnCashNotEnough();
    return;
  }
  auto& hub = Get<DataManager>();
  // Disabled before buying, so that a second tap does not buy another pack while the first one is
  // arriving.
  _view->buyPackButton->SetInteractable(false);
  Get<SFXManager>().PlayPurchaseTap();
  hub.BuyDefaultPack();
  root.UpdateCashBalances();
  Make<ClaimNewCardsFlow>(TierCardSprite(kRegularTier), hub.GetDefaultPackSize(), /*isRefill=*/true,
                          /*isPackManagerAction=*/true);
}

void HomePlayManager::OnNoNewPackWaiting() {
  // The countdown calls this when it starts with no pack due. A turn that is still wanted must not
  // be reported as finished.
  if (!WantsTurn()) DoneProccessingWithNoAction();
}

void HomePlayManager::OnRequestClaimNewPack() {
  // While the free pack is pending it takes the deck's turn, so a due card does not ask for one of
  // its own.
  if (IsNewPackOnboardingPending()) return;
  _view->buyPackButton->SetInteractable(false);
  _isPackRequested = true;
  RequestHomeAction(/*forceMoveHome=*/true);
}

void HomePlayManager::OnPackOnboarding() {
  _isFreePackOnboardingProcessing = true;
  RequestHomeAction(/*forceMoveHome=*/true);
}

void HomePlayManager::ExecuteHomeAction() {
  // The free pack wins if both flags are set. Either task outlives this call, and the turn ends
  // later with HomeActionResolved.
  if (_isFreePackOnboardingProcessing) {
    StartFreePackOnboarding();
  } else {
    ClaimInstantNewCardsPack();
  }
  HomeInteractorComponent::ExecuteHomeAction();
}

// The refill timer has credited these cards already.
Task<> HomePlayManager::ClaimInstantNewCardsPack() {
  _view->buyPackButton->SetInteractable(false);
  co_await WaitMs(kTurnDelayMs);
  homeRewardsAnimationView->AnimateCardsRewardCollect(Get<DataManager>().GetCardsAmountReturn(),
                                                      TierCardSprite(kRegularTier),
                                                      /*isRefill=*/false, /*updateData=*/true);
}

Task<> HomePlayManager::OnNewPackAchieved(bool isPackManagerAction, bool isOnboarding) {
  _view->buyPackButton->SetInteractable(false);
  // A finger that is down already must still be able to let go.
  if (_press != Press::Held) playButtonEventTrigger->SetInteractable(false);
  // _isEmptyState still describes the deck as it was before the cards came, since the redraw
  // follows below. That picks the drop into an empty deck or the shuffle of a filled one.
  if (!isOnboarding) co_await AnimateCardsAchieving(_isEmptyState);
  _isEmptyPackAnimation = false;
  _isAnimating = false;
  CheckCardsAndAdjustStatus();
  // Cards from elsewhere end an onboarding that is on screen too: its button has gone.
  const bool endsOnboarding = isOnboarding || (_onboardingPanel.IsAlive() && !_isEmptyState);
  if (endsOnboarding) OnFreePackOnboardingDone();
  if (isPackManagerAction || endsOnboarding) {
    // Cleared before the turn is given up, so that WantsTurn does not go on asking for a pack
    // already shown.
    _isPackRequested = false;
    HomeActionResolved();
  }
  RestorePressTrigger();
  AdjustVisualAfterMixAnimation();
}

// Cards may arrive while the home is locked for something else, and must not open the deck then.
void HomePlayManager::RestorePressTrigger() {
  if (_handAnim || !Home().IsHomeInteractionLocked()) playButtonEventTrigger->SetInteractable(true);
}

Task<> HomePlayManager::AnimateCardsAchieving(bool wasEmpty) {
  // Makes PlayHit ignore hits until AdjustVisualAfterMixAnimation clears it, so they cannot cut
  // this clip short.
  _isMixAnimationPlaying = true;
  if (!wasEmpty) {
    co_await PlayCardMixAnimation();
    co_return;
  }
  // Five cards clamp to 3, which plays cardMix_empty_to_3 and waits 950 ms. The lower bound keeps
  // the index below from going under 0 when no card is held.
  const int cards = std::clamp<int>(CardsHeld(), 1, std::size(kEmptyToCardsMs));
  _view->packAnimator->Play("cardMix_empty_to_" + std::to_string(cards));
  co_await WaitMs(kEmptyToCardsMs[cards - 1]);
}

Task<> HomePlayManager::PlayCardMixAnimation() {
  Get<SFXManager>().PlayDeckShuffle();
  TurnOffDifficultyImage();
  ToggleOnTopPackComponents(false);
  _view->packAnimator->Play("cardMix_mix");
  co_await WaitMs(MIX_ANIMATION_DURATION);
  AdjustVisualAfterMixAnimation();
}

void HomePlayManager::AdjustVisualAfterMixAnimation() {
  ToggleOnTopPackComponents(true);
  _isMixAnimationPlaying = false;
}

void HomePlayManager::OnNewGameUnlocked() {
  // Redraws first, because the shuffle depends on an up-to-date _isEmptyState.
  CheckCardsAndAdjustStatus();
  if (!_isEmptyState) PlayCardMixAnimation();
}

Task<> HomePlayManager::AnimateEmptyToCardsAvailable() {
  _isEmptyPackAnimation = true;
  co_await WaitMs(kEmptyStartDelayMs);
  // Checked after the wait, as cards may have landed or begun to drop meanwhile.
  if (_isEmptyState && !_isMixAnimationPlaying) _view->packAnimator->Play("cardMix_empty_start");
}

void HomePlayManager::SetEmptyToFullTrigger() { _view->packAnimator->SetTrigger("empty_to_full"); }

void HomePlayManager::PlayRewardHitAnimation() {
  PlayHit("cardMix_empty_hit", "playContainer_hit");
}

void HomePlayManager::PlayFastRewardHitAnimation() {
  PlayHit("cardMix_empty_hit_superfast", "playContainer_hit_superfast");
}

void HomePlayManager::PlayHit(const std::string& emptyState, const std::string& playableState) {
  if (_isMixAnimationPlaying) return;
  // While cards are flying into an empty deck, the hit returns to the filling loop. An empty deck
  // that expects none ignores hits and keeps its offer clip.
  if (_isEmptyPackAnimation) {
    _view->packAnimator->Play(emptyState);
  } else if (!_isEmptyState) {
    _view->packAnimator->Play(playableState);
  }
}

}  // namespace mm
