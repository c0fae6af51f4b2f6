/*
 * Counts the remaining seconds down in a coroutine and lets the drawn fill glide after them.
 * SetTimer sets the count and the drawn bar at once; StartTimer then runs the countdown, which
 * ends by itself at zero.
 */
#include "games/block_placement/views/time_mode_progress_bar.h"

#include <algorithm>

#include "kit/kit.h"

namespace mm::block_placement {
namespace {

constexpr float kTickSeconds = 1;
// The stopwatch stands over the bar's left end, as big as the bar is high and then some.
constexpr float kWatchScale = 1.7f;

}  // namespace

void TimeModeProgresssBar::Build() {
  SetSize(_size);
  imgTimerBar = Add<kit::ProgressBar>(kit::Pink);
  imgTimerBar->SetSize(_size);
  kit::Picture(*this, "block_placement/stopwatch",
               {.at = {-_size.x / 2, 0}, .width = _size.y * kWatchScale});
}

void TimeModeProgresssBar::SetTimer(float seconds) {
  // AddTime clamps against maxTimer, which is 1 until this line runs, so SetTimer has to come
  // first.
  maxTimer = _initialTimer;
  remainingTime = std::clamp(seconds, 0.f, maxTimer);
  imgTimerBar->SetValue(GetFillAmount());
  promptedTimeOver = false;
}

void TimeModeProgresssBar::StartTimer() {
  if (!_tick.IsRunning()) _tick = Tick();
}

void TimeModeProgresssBar::AddTime(float seconds) {
  remainingTime = std::clamp(remainingTime + seconds, 0.f, maxTimer);
}

Task<> TimeModeProgresssBar::Tick() {
  while (true) {
    co_await WaitSeconds(kTickSeconds);
    if (remainingTime > 0) remainingTime -= 1;
    // From 60 of 60 seconds, the first tick leaves 59 and the fill glides to 59/60 during the next
    // wait.
    imgTimerBar->FillTo(GetFillAmount(), kTickSeconds).SetEase(Ease::Linear);
    if (remainingTime <= 0) co_return;
  }
}

}  // namespace mm::block_placement
