#pragma once

#include "kit/buttons.h"

namespace mm {

class CardsCountDownTimer;
class TimerRemainningTime;

// The countdown to the next free card, under a deck that is neither empty nor full. It flies that
// card in, and a press on it opens the refill popup.
class HomeCardsTimer : public kit::Pressable {
 public:
  void SetTimer(const CardsCountDownTimer& countDownTimer);
  void OpenRefillPopup();

 protected:
  void Build() override;
  // A hidden countdown would fly in a card that a full deck never got.
  void OnDisable() override { StopTimer(); }

 private:
  void StopTimer();
  void TimerEnded();

  Ref<TimerRemainningTime> _timer;
};

}  // namespace mm
