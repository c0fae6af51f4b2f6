/*
 * Draws the home deck and decides what state it is in. SetData starts a redraw through
 * CheckCardsAndAdjustStatus, which settles whether the deck is empty, playable or unlimited and
 * hands over to ShowEmptyDeck or ShowPlayableDeck. That result stays in _isEmptyState,
 * _isUnlimited and _adButtonIsOn, which later presses, refills and animations read, so a change in
 * cards must be followed by a redraw before they are relied on. After the redraw the deck either
 * asks for a turn on the home or reports that it has nothing to do.
 */
#include "cards/play_deck/home_play_manager.h"

#include <algorithm>
#include <stdexcept>

#include "cards/play_deck/deck_orders.h"
#include "cards/play_deck/flipping_games_card.h"
#include "cards/play_deck/home_cards_timer.h"
#include "cards/play_deck/home_infinity_manager.h"
#include "cards/play_deck/next_cards_pack_manager.h"
#include "cards/play_deck/play_deck_view.h"
#include "cards/refill/cards_onboarding.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "cards/tier_picker/multiplier_home_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/data/reward_timers.h"
#include "engine/engine.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"

namespace mm {

void HomePlayManager::Build() {
  _view = Add<PlayDeckView>();
  playButtonEventTrigger = _view->playButton;
  playButtonEventTrigger->Pressed.Subscribe(*this, &HomePlayManager::OnPlayButtonDown);
  playButtonEventTrigger->Released.Subscribe(*this, &HomePlayManager::OnPlayButtonUp);
  _view->buyPackButton->OnClick([this] { OnPurchaseCardsPackButtonClicked(); });
  // The countdown is a child of the empty container, so showing or hiding that container is what
  // starts and stops it through its OnEnable and OnDisable.
  nextCardsPackManager = Placed(_view->emptyPlayCardsContainer->Add<NextCardsPackManager>(*this),
                                {.at = PlayDeckView::kTimerPosition});
  _multiplierContainer = Placed(Add<MultiplierHomeManager>(), {.at = {236, 118}});
  homeRewardsAnimationView = Add<HomeRewardsAnimationView>(*this);
  _startGameAnimController = Placed(Add<FlippingGamesCard>(), {.active = false});
  _startGameAnimController->SetSortOrder(DeckOrder::kFlippingCard);
}

void HomePlayManager::OnCreate() {
  _priority = PACKS_MANAGER_PRIORITY;
  HomeInteractorComponent::OnCreate();
  Get<PlatformGames>().GameSceneLoaded.Subscribe(*this, &HomePlayManager::OnGameSceneLoaded);
}

void HomePlayManager::InitComponent() {
  SetData();
  HomeInteractorComponent::InitComponent();
}

void HomePlayManager::UpdateByPartiesMode() { SetData(); }

void HomePlayManager::SetData() {
  // The redraw comes first because it refreshes _isEmptyState for the next line, and because
  // showing the empty container can wake the countdown, which may set _isPackRequested before
  // WantsTurn is read.
  CheckCardsAndAdjustStatus();
  if (_isEmptyState && IsNewPackOnboardingPending()) _isFreePackOnboardingProcessing = true;
  if (WantsTurn()) {
    RequestHomeAction(/*forceMoveHome=*/true);
  } else {
    DoneProccessingWithNoAction();
  }
}

bool HomePlayManager::IsNewPackOnboardingPending() const {
  return CardsOnboarding::IsPending(Prefs());
}

int HomePlayManager::CardsHeld() const { return Get<WexaMain>().NumOfPlayableCards(); }

void HomePlayManager::CheckCardsAndAdjustStatus(bool onPlay, bool forceUpdate) {
  _isUnlimited = Get<DataManager>().rewardTimersManager->IsCardsUnlimited();
  // forceUpdate changes the look and the emptiness test, while _isUnlimited keeps what the reward
  // timer reports. With 0 cards and unlimited time running, the deck counts as playable; with
  // forceUpdate it counts as empty.
  const bool showsUnlimited = _isUnlimited && !forceUpdate;
  _isEmptyState = CardsHeld() <= 0 && !showsUnlimited;
  // Must be set before ToggleOnTopPackComponents, which reads this flag back from the animator to
  // decide whether the count is shown.
  _view->packAnimator->SetBool("is_unlimited", showsUnlimited);
  if (_isEmptyState) {
    ShowEmptyDeck();
  } else {
    ShowPlayableDeck(onPlay, showsUnlimited);
  }
  _view->playCardsContainer->SetActive(true);
  _view->emptyPlayCardsContainer->SetActive(_isEmptyState);
  // Passing true does not force these parts on: an empty deck still hides them.
  ToggleOnTopPackComponents(true);
}

void HomePlayManager::ShowPlayableDeck(bool onPlay, bool showsUnlimited) {
  const int cards = CardsHeld();
  // The count keeps the full holding, while glows and stack leave out the card being played. With
  // 3 cards and onPlay, the count is 3 and the other two get 2. With 1 card, remaining is 0, so
  // the stack falls back to 1 and the last card stays drawn.
  const int remaining = onPlay ? cards - 1 : cards;
  _adButtonIsOn = false;
  _view->SetCount(cards);
  _view->SetGlows(showsUnlimited ? std::max(remaining, 1) : remaining, /*isEmpty=*/false);
  _view->SetStack(remaining != 0 ? remaining : cards, showsUnlimited);
  // The prefix covers the offer loops, the filling loop and the clips that drop cards into an
  // empty deck. Other clips, such as the shuffle, are left to run on.
  if (_view->packAnimator->CurrentState().starts_with("cardMix_empty")) {
    _view->packAnimator->Play("cardMix_idle");
  }
  ShowTimer(showsUnlimited);
}

void HomePlayManager::ShowTimer(bool showsUnlimited) {
  auto& hub = Get<DataManager>();
  // The two timers exclude each other, and a deck that holds at least the default pack shows
  // neither.
  const bool isRefilling = !showsUnlimited && CardsHeld() < hub.GetDefaultPackSize();
  _view->homeCardsTimer->SetActive(isRefilling);
  _view->homeInfinityManager->SetActive(showsUnlimited);
  if (isRefilling) _view->homeCardsTimer->SetTimer(Get<CardManager>().NextCardTimer());
  if (!showsUnlimited) return;
  _view->homeInfinityManager->SetTimer(
      static_cast<float>(hub.rewardTimersManager->GetCardsUnlimitedEpoch()),
      {this, [this](bool onPlay, bool force) { CheckCardsAndAdjustStatus(onPlay, force); }});
}

void HomePlayManager::ShowEmptyDeck() {
  _view->SetStack(0, /*isFull=*/true);
  _view->SetGlows(0, /*isEmpty=*/true);
  _view->homeCardsTimer->SetActive(false);
  _view->homeInfinityManager->SetActive(false);
  ShowEmptyOffer();
}

void HomePlayManager::ShowEmptyOffer() {
  auto& hub = Get<DataManager>();
  const RewardedAdResponse ad =
      hub.AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::REFILL_CARDS);
  const bool isFree = IsNewPackOnboardingPending();
  // The free pack goes before an ad, and an ad before cash. The flag also tells
  // OnPurchaseCardsPackButtonClicked which way a click goes.
  _adButtonIsOn = !isFree && ad.IsAdReadyAndAvailablePerSegment(*this);
  if (_adButtonIsOn) {
    _view->SetOffer(PlayDeckView::Offer::Ad, ad.ConfigAmount, 0);
  } else {
    _view->SetOffer(isFree ? PlayDeckView::Offer::FreePack : PlayDeckView::Offer::Cash,
                    hub.GetDefaultPackSize(), Get<WexaMain>().NextCardsPackPurchaseAmount());
  }
  _view->packAnimator->Play(_adButtonIsOn ? "cardMix_empty_ad" : "cardMix_empty");
  // The free pack can be taken only during its onboarding.
  _view->buyPackButton->SetInteractable(!isFree || _onboardingPanel.IsAlive());
}

void HomePlayManager::ToggleOnTopPackComponents(bool isOn) {
  const bool shown = isOn && !_isEmptyState;
  _view->numOfCardsGlow->SetActive(shown && !_view->packAnimator->GetBool("is_unlimited"));
  _multiplierContainer->ToggleState(shown);
}

void HomePlayManager::SetCardBack(const std::string& sprite) {
  _view->SetCardBack(sprite);
  _startGameAnimController->SetCardBack(sprite);
}

void HomePlayManager::OnDcThemeSwitch(bool themeOn) { _view->SetDailyTheme(themeOn); }

void HomePlayManager::AskAheadForLook(const std::string& cardBack, bool themeOn) {
  _view->AskAheadForLook(cardBack, themeOn);
}

void HomePlayManager::PickDifficultyImageOnCard(LEVEL_DIFFICULTY difficulty) {
  // Relies on the enum running from REGULAR to VERY_HARD, and throws before the view is touched.
  if (difficulty < LEVEL_DIFFICULTY::REGULAR || difficulty > LEVEL_DIFFICULTY::VERY_HARD) {
    throw std::out_of_range("difficulty");
  }
  _view->difficultyImage->SetActive(difficulty != LEVEL_DIFFICULTY::REGULAR);
  _view->difficultyImage->SetSprite(difficulty == LEVEL_DIFFICULTY::VERY_HARD
                                        ? "cards/difficulty_very_hard"
                                        : "cards/difficulty_hard");
}

void HomePlayManager::TurnOffDifficultyImage() { _view->difficultyImage->SetActive(false); }

void HomePlayManager::PlayIntroAnimation() {
  // An empty deck keeps its offer clip. The intro loops, so it lasts until StopIntroAnimation or
  // another clip replaces it.
  if (!_isEmptyState) _view->packAnimator->Play("cardMix_intro");
}

void HomePlayManager::StopIntroAnimation() {
  if (!_isEmptyState) _view->packAnimator->Play("cardMix_idle");
}

}  // namespace mm
