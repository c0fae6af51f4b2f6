/*
 * Hands out cards over time while the deck holds fewer than its default amount. The moment of the
 * next card is saved as a date, and a countdown runs towards it; when it ends, OnTick gives the
 * cards and arms the next period. Because the date outlives the session, OnCreate can work out
 * what fell due in the meantime. The number of cards held is read from the preferences each time,
 * not kept here.
 */
#include "cards/refill/card_timer.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/card_tier.h"
#include "home/timers/count_down_timer.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/saturation.h"

namespace mm {
namespace {

constexpr const char* kNextCardAtKey = "next_card_at";
constexpr const char* kCardsKey = "cards";
// Arming takes a second off the period, so a shorter one would never start a countdown.
constexpr int kShortestPeriod = 2;

}  // namespace

CardTimer::CardTimer(IWexaAnalytics& analytics, int restoreDuration, int restoreAmount,
                     int defaultCardsAmount)
    : _restoreDuration(std::max(restoreDuration, kShortestPeriod)),
      _restoreAmount(restoreAmount),
      _defaultCardsAmount(defaultCardsAmount),
      _analytics(analytics) {}

void CardTimer::OnCreate() {
  // The countdown has to exist first, as both following steps may start it.
  ReplaceCountdown();
  LoadNextCardAt();
  CatchUp();
  Save();
}

// Seconds until the next card, negative once that moment has passed.
float CardTimer::GetNextPackTimeEpoch() const {
  return static_cast<float>(_nextCardAt - Clock().Now());
}

void CardTimer::CheckForNewCardTimerInit(int cardsLeft) {
  // With a default of 5, this holds when 4 are left: the play that broke the full deck starts the
  // period. Later plays leave a running countdown alone.
  const bool hasJustLeftFull = cardsLeft + 1 == _defaultCardsAmount;
  const bool isOverdue = cardsLeft < _defaultCardsAmount && GetNextPackTimeEpoch() <= 0;
  if (hasJustLeftFull || isOverdue) SetNextPackTimer();
}

void CardTimer::CheckForTimerResetOnFullPack() {
  if (GetNextPackTimeEpoch() >= 0) _nextCardTimer->StopTimer();
}

void CardTimer::SetNextCardAt(DateTime at) {
  _nextCardAt = at;
  Save();
  // A full deck waits for no card; the next play that leaves it starts a fresh period.
  if (!IsDeckFull()) _nextCardTimer->StartTimer(SaturatedInt(GetNextPackTimeEpoch()));
}

void CardTimer::Dispose() { _nextCardTimer->OnTimesUp.Unsubscribe(*this); }

int CardTimer::CardsHeld() const { return Prefs().GetInt(kCardsKey); }

void CardTimer::ReplaceCountdown() {
  if (_nextCardTimer) _nextCardTimer->Destroy();
  _nextCardTimer = Make<CardsCountDownTimer>();
  _nextCardTimer->OnTimesUp.Subscribe(*this, &CardTimer::OnTick);
}

void CardTimer::LoadNextCardAt() {
  const DateTime now = Clock().Now();
  if (Prefs().HasKey(kNextCardAtKey)) {
    // A date that cannot be read costs the player one full period.
    _nextCardAt = DateTime::Parse(Prefs().GetString(kNextCardAtKey))
                      .value_or(now.AddSeconds(_restoreDuration));
  } else if (IsDeckFull()) {
    _nextCardAt = now;
  } else {
    SetNextPackTimer();
  }
}

void CardTimer::CatchUp() {
  if (IsDeckFull()) return;
  const float secondsLeft = GetNextPackTimeEpoch();
  if (secondsLeft <= 0) {
    TopUpAfterAbsence();
  } else {
    _nextCardTimer->StartTimer(SaturatedInt(secondsLeft));
  }
}

void CardTimer::TopUpAfterAbsence() {
  const float overdue = std::abs(GetNextPackTimeEpoch());
  const auto period = static_cast<float>(_restoreDuration);
  const auto room = static_cast<float>(_defaultCardsAmount - CardsHeld());
  // With a period of 600 and 1500 seconds overdue, this is 2 + 1 = 3 cards: one due at the saved
  // moment and one for each full period since. The room left in the deck caps it.
  const int cards = static_cast<int>(std::min(std::floor(overdue / period) + 1, room));
  // In the same example 300 seconds of the current period are gone, so 300 remain. An exact
  // multiple gives a whole period, never 0.
  const int secondsToNext = _restoreDuration - static_cast<int>(std::fmod(overdue, period));
  _nextCardAt = Clock().Now().AddSeconds(secondsToNext);
  _nextCardTimer->StartTimer(secondsToNext);
  GiveCards(cards);
}

void CardTimer::SetNextPackTimer() {
  // A period of 600 counts down from 599.
  const int seconds = _restoreDuration - 1;
  _nextCardAt = Clock().Now().AddSeconds(seconds);
  _nextCardTimer->StartTimer(seconds);
  Save();
}

void CardTimer::OnTick() {
  // The deck may have filled up while the countdown ran, for one after TopUpAfterAbsence gave all
  // that fitted.
  if (IsDeckFull()) {
    _nextCardTimer->StopTimer();
    return;
  }
  WexaLogger::Log(*this, "Card Restored To User!");
  // The finished countdown is swapped for a new, subscribed one before SetNextPackTimer starts it.
  ReplaceCountdown();
  GiveCards(_restoreAmount);
  SetNextPackTimer();
}

void CardTimer::GiveCards(int amount) {
  Get<DataManager>().addCards(amount);
  _analytics.AddTransactionEvent(TRANSACTION_TYPE::GET_CARDS, CURRENCY_TYPE::CARD, amount,
                                 SOURCE_TYPE::CARD_ID, kRegularTier, /*toSend=*/true);
}

// Written as ISO text, which LoadNextCardAt parses back.
void CardTimer::Save() const { Prefs().SetString(kNextCardAtKey, _nextCardAt.ToIso()); }

}  // namespace mm
