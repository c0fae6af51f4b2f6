#include "cards/play_deck/next_cards_pack_manager.h"

#include <algorithm>

#include "cards/play_deck/home_play_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/timer_remainning_time.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// With this many cards in hand, a due pack is not worth taking over the home for.
constexpr int kEnoughCards = 5;

}  // namespace

void NextCardsPackManager::Build() {
  _nextPackTimer = Add<TimerRemainningTime>(TimerLook{.displayWithSuffix = false, .clock = true});
}

void NextCardsPackManager::OnEnable() {
  // A pack that got no turn of its own has been played by the time the deck is empty again. Left
  // waiting, it would keep the countdown to the next one from starting.
  _isPackWaiting = false;
  _nextPackTimer->SetActive(true);
  SetAndInitTimer();
  if (!_isPackWaiting) _homePlayManager.OnNoNewPackWaiting();
}

void NextCardsPackManager::SetAndInitTimer() {
  const float seconds = SecondsToNextCard();
  if (seconds <= 0) {
    OnReachedTime();
    return;
  }
  _nextPackTimer->OnTimerEnded.Subscribe(*this, &NextCardsPackManager::OnReachedTime);
  _nextPackTimer->StartTimer(seconds);
}

// The countdown that credits the card runs on frame time and may lag behind the calendar. Ending
// ahead of it would fly in a card that the player does not have yet.
float NextCardsPackManager::SecondsToNextCard() const {
  const CardsCountDownTimer& countdown = Get<CardManager>().NextCardTimer();
  const int counted = countdown.IsRunning() ? countdown.CurrentTime() : 0;
  return std::max(Get<DataManager>().getNextPackTimeEpoch(), static_cast<float>(counted));
}

void NextCardsPackManager::OnReachedTime() {
  if (_isPackWaiting) return;
  _isPackWaiting = true;
  _nextPackTimer->SetActive(false);
  if (Get<DataManager>().UserData().cards >= kEnoughCards) return;
  StopTimer();
  _homePlayManager.OnRequestClaimNewPack();
}

void NextCardsPackManager::StopTimer() {
  _nextPackTimer->StopTimer();
  _nextPackTimer->OnTimerEnded.Unsubscribe(*this);
}

void NextCardsPackManager::ClaimNewPackOfCards(bool updateData, bool onboardingPack) {
  _isPackWaiting = false;
  if (onboardingPack) Get<DataManager>().ClaimUnlimitedCardsForOnboarding();
  Find<HomeManager>()->RefreshAllBalances();
  _homePlayManager.OnNewPackAchieved(updateData, /*isOnboarding=*/false);
  _nextPackTimer->SetActive(true);
  // In place of the "Finished" that it stopped at, while the cards settle.
  _nextPackTimer->DisplayTime(SaturatedInt(SecondsToNextCard()));
}

}  // namespace mm
