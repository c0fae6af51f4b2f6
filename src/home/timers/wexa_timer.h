#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace mm {

class ITimer {
 public:
  virtual void StartTimer(int timeToCountInSeconds) = 0;
  virtual void StopTimer() = 0;
  virtual void PauseTimer() = 0;
  virtual void ContinueTimer() = 0;

  // With the seconds that remain.
  Event<int> OnTimerTick;

 protected:
  ~ITimer() = default;
};

// Whole seconds that run down in the background too. A timer ends with the object that made it.
class WexaTimer : public Object, public ITimer {
 public:
  void StartTimer(int timeToCountInSeconds) override;
  void StopTimer() override;
  void PauseTimer() override { _isPaused = true; }
  void ContinueTimer() override { _isPaused = false; }

  bool IsRunning() const { return _isRunning; }
  bool IsPaused() const { return _isPaused; }
  int CurrentTime() const { return _currentTime; }

 protected:
  explicit WexaTimer(int currentTime) : _currentTime(currentTime) {}

  void OnPause(bool paused) override;
  void NotifyOnTimerTick() const { OnTimerTick.Raise(_currentTime); }

  int _currentTime;

 private:
  int _onBackgroundTime = 0;
  bool _isRunning = false;
  bool _isPaused = true;
};

}  // namespace mm
