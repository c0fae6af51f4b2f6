/*
 * Runs the countdown to a free card and, when it ends, starts the flow that hands over one regular
 * card. A press opens the refill popup instead.
 */
#include "cards/play_deck/home_cards_timer.h"

#include "cards/rewards/claim_flows.h"
#include "core/settings/card_tier.h"
#include "home/screen/home_manager.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"

namespace mm {

void HomeCardsTimer::Build() {
  SetSize({240, 64});
  _timer =
      Placed(Face().Add<TimerRemainningTime>(TimerLook{.displayWithSuffix = false, .clock = true}),
             {.at = {-14, 0}});
  auto& plus = kit::Disc(Face(), kit::Green, {.at = {92, 0}, .width = 60});
  kit::Picture(plus, "icons/plus", {.at = {0, 2}, .width = 34});
  OnClick([this] { OpenRefillPopup(); });
}

void HomeCardsTimer::SetTimer(const CardsCountDownTimer& countDownTimer) {
  // Drops the earlier subscription, so calling SetTimer again and again still leaves one. With
  // two, a single end of the countdown would bring two cards.
  StopTimer();
  _timer->StartTimer(static_cast<float>(countDownTimer.CurrentTime()));
  _timer->OnTimerEnded.Subscribe(*this, &HomeCardsTimer::TimerEnded);
}

void HomeCardsTimer::StopTimer() {
  _timer->OnTimerEnded.Unsubscribe(*this);
  _timer->StopTimer();
}

void HomeCardsTimer::TimerEnded() {
  // Unsubscribes before the flow starts, so this countdown can't give a second card.
  StopTimer();
  Make<ClaimNewCardsFlow>(TierCardSprite(kRegularTier), 1, /*isRefill=*/false,
                          /*isPackManagerAction=*/false);
}

void HomeCardsTimer::OpenRefillPopup() { Find<HomeManager>()->OpenHomePopup("RefillPopupScene"); }

}  // namespace mm
