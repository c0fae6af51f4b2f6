/*
 * Shows a countdown as text, with a ticking clock if the look asks for one. The first `StartTimer`
 * call attaches a timer, either a new one or the one handed in, and the node keeps it from then
 * on. Its ticks go to `DisplayTime`, and its end stops the clock and then raises `OnTimerEnded`.
 */
#include "home/timers/timer_remainning_time.h"

#include <cmath>

#include "home/timers/clock_animation_controller.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "kit/kit.h"
#include "platform/saturation.h"

namespace mm {

void TimerRemainningTime::Build() {
  SetSize({190, 56});
  if (_look.pill) kit::Panel(*this, kit::Surface::Dark, {}).Stretch();
  timeText = kit::Label(*this, "", kit::TitleText(_look.fontSize));
  timeText->Stretch({.left = _look.clock ? 44.f : 12.f, .right = 12});
  if (!_look.clock) return;
  _clock = Placed(Add<ClockAnimationController>(), {.anchor = Anchor::Left, .at = {12, 0}});
}

// A timer that was handed in is stopped here as well.
void TimerRemainningTime::OnDestroy() {
  if (_countDownTimer) _countDownTimer->StopTimer();
}

void TimerRemainningTime::StartTimer(float timeToSet) {
  const int wholeSeconds = SaturatedInt(timeToSet);
  DisplayTime(wholeSeconds);
  if (!_countDownTimer) Attach(Make<CountDownTimer>(wholeSeconds));
  // Must come before the timer starts: with nothing to count, the timer raises its end inside
  // `StartTimer`, and a clock set going after that would never be stopped.
  SetClockTicking(true);
  // Rounds up, so that 0.4 still counts one second; a 0 would mean "go on with what was left". The
  // first tick comes at once and replaces the text set above.
  _countDownTimer->StartTimer(SaturatedInt(std::ceil(timeToSet)));
}

void TimerRemainningTime::StartTimer(CountDownTimer& timer) {
  if (!_countDownTimer) {
    Attach(timer);
    DisplayTime(timer.CurrentTime());
  }
  SetClockTicking(true);
}

void TimerRemainningTime::StopTimer() {
  if (_countDownTimer) _countDownTimer->StopTimer();
  SetClockTicking(false);
}

void TimerRemainningTime::DisplayTime(int timeToDisplay) {
  timeText->SetText(timeToDisplay < 1 ? "Finished"
                                      : TimeToStringConvertor::GetTimeInString(
                                            timeToDisplay, _look.displayWithSuffix));
}

bool TimerRemainningTime::IsTimesUp() const {
  return _countDownTimer && _countDownTimer->IsTimesUp();
}

// Both `StartTimer` overloads call this only while no timer is attached, so the handlers are
// subscribed once.
void TimerRemainningTime::Attach(CountDownTimer& timer) {
  _countDownTimer = timer;
  timer.OnTimerTick.Subscribe(*this, &TimerRemainningTime::DisplayTime);
  timer.OnTimesUp.Subscribe(*this, &TimerRemainningTime::OnTimesUp);
}

void TimerRemainningTime::SetClockTicking(bool ticking) {
  // `StartTick` on a ticking clock would pause it, so nothing is done when the state is already
  // right.
  if (!_clock || _clock->IsTicking() == ticking) return;
  ticking ? _clock->StartTick() : _clock->ToggleTick();
}

void TimerRemainningTime::OnTimesUp() {
  StopTimer();
  OnTimerEnded.Raise();
}

}  // namespace mm
