/*
 * Shows a countdown that someone else owns and starts. `StartDisplayTime` subscribes to its ticks
 * and its end, and from then on the ticks write the text. Stopping or destroying the view stops
 * that countdown too, not just the display.
 */
#include "home/timers/count_down_timer_view.h"

#include "home/timers/clock_animation_controller.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "kit/kit.h"

namespace mm {

void CountDownTimerView::Build() {
  SetSize({230, 56});
  kit::Panel(*this, kit::Surface::Dark, {}).Stretch();
  _timeText = kit::Label(*this, "", kit::TitleText(34));
  _timeText->Stretch({.left = 44, .right = 12});
  _clockAnimationController =
      Placed(Add<ClockAnimationController>(), {.anchor = Anchor::Left, .at = {12, 0}});
}

void CountDownTimerView::StartDisplayTime(CountDownTimer& timer) {
  // Lets go of the previous timer first; otherwise two timers would write to one text, or the same
  // timer handed in twice would be subscribed twice.
  if (_countDownTimer) {
    _countDownTimer->OnTimerTick.Unsubscribe(*this);
    _countDownTimer->OnTimesUp.Unsubscribe(*this);
  }
  _countDownTimer = timer;
  timer.OnTimerTick.Subscribe(*this, &CountDownTimerView::DisplayTime);
  timer.OnTimesUp.Subscribe(*this, &CountDownTimerView::TimerEnded);
  if (!_clockAnimationController->IsTicking()) _clockAnimationController->StartTick();
  // The next tick may be up to a second away, so the text is filled now.
  DisplayTime(timer.CurrentTime());
}

void CountDownTimerView::DisplayTime(int timeToDisplay) {
  // For example, 303 reads "5m 3s" and 3600 reads "59m 0s".
  _timeText->SetText(TimeToStringConvertor::GetTimeInString(timeToDisplay, true));
}

void CountDownTimerView::StopTimer() {
  if (_countDownTimer) _countDownTimer->StopTimer();
  StopClock();
}

// The countdown has already stopped itself when it raises its end, so only the clock is left to
// stop.
void CountDownTimerView::TimerEnded() {
  StopClock();
  OnTimerEnded.Raise();
}

void CountDownTimerView::StopClock() {
  // `ToggleTick` would set a paused clock going again, hence the check.
  if (_clockAnimationController && _clockAnimationController->IsTicking()) {
    _clockAnimationController->ToggleTick();
  }
}

}  // namespace mm
