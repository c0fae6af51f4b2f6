#pragma once

#include "engine/core/object.h"
#include "platform/date_time.h"

namespace mm {

class CardsCountDownTimer;
class IWexaAnalytics;

// Gives the player free cards as time passes, until their deck is full. Those that fell due while
// the app was closed are given when it is created.
class CardTimer : public Object {
 public:
  // `restoreDuration` is the seconds between two refills of `restoreAmount` cards.
  CardTimer(IWexaAnalytics& analytics, int restoreDuration, int restoreAmount,
            int defaultCardsAmount);

  // Replaced at every refill.
  CardsCountDownTimer& nextCardTimer() const { return *_nextCardTimer; }
  float GetNextPackTimeEpoch() const;
  // Starts the wait for the next card, unless one is under way.
  void CheckForNewCardTimerInit(int cardsLeft);
  void CheckForTimerResetOnFullPack();
  // Moves the next card to `at`, stored, and the running countdown with it.
  void SetNextCardAt(DateTime at);
  // The running countdown gives no card when it ends.
  void Dispose();

 protected:
  void OnCreate() override;

 private:
  int CardsHeld() const;
  bool IsDeckFull() const { return CardsHeld() >= _defaultCardsAmount; }
  void ReplaceCountdown();
  void LoadNextCardAt();
  void CatchUp();
  void TopUpAfterAbsence();
  void SetNextPackTimer();
  void OnTick();
  void GiveCards(int amount);
  void Save() const;

  DateTime _nextCardAt;
  Ref<CardsCountDownTimer> _nextCardTimer;
  int _restoreDuration;
  int _restoreAmount;
  int _defaultCardsAmount;
  IWexaAnalytics& _analytics;
};

}  // namespace mm
