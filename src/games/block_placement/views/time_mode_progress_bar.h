#pragma once

#include "engine/scene/node.h"
#include "kit/widgets.h"

namespace mm::block_placement {

// The time bar of a mode with time limits: it loses a second each second until it is empty, and
// its fill follows over that second. Running out ends nothing.
class TimeModeProgresssBar : public Node {
 public:
  // The bar is full at `initialTimer` seconds, the mode's start.
  TimeModeProgresssBar(float initialTimer, Vec2 size) : _initialTimer(initialTimer), _size(size) {}

  void SetTimer(float seconds);
  // The first second goes one second on; a bar that ticks already goes on as it was.
  void StartTimer();
  void ResumeTimer() { StartTimer(); }
  void StopTimer() { _tick.Stop(); }
  void PauseTimer() { _tick.Stop(); }
  bool IsTicking() const { return _tick.IsRunning(); }
  // Clamped to the full bar; the fill catches up at the next second.
  void AddTime(float seconds);
  int GetRemainingTimer() const { return static_cast<int>(remainingTime); }
  float GetFillAmount() const { return remainingTime / maxTimer; }
  // What the bar draws now, which trails the time by up to a second.
  float ShownFill() const { return imgTimerBar->Value(); }

 private:
  void Build() override;
  Task<> Tick();

  const float _initialTimer;
  const Vec2 _size;
  float maxTimer = 1;
  float remainingTime = 0;
  Ref<kit::ProgressBar> imgTimerBar;
  bool promptedTimeOver = false;
  Task<> _tick;
};

}  // namespace mm::block_placement
