#pragma once

#include "engine/core/task.h"
#include "games/common/input_holds.h"

namespace mm::block_placement::Orvane {

// The touch lock of one level's scene: a hold on its input that lifts after a delay, so that a
// press cannot land in the middle of a turn. It ends with the scene that owns it.
class InputManager {
 public:
  InputManager(Object& owner, const InputHolds& holds) : _owner(owner), _holds(holds) {}

  // Whether touch was free. With `disableOnAvailable` a free touch locks for `delay` seconds.
  bool canInput(float delay, bool disableOnAvailable);
  // Locks touch, or keeps it locked, until `delay` seconds from now.
  void DisableTouchForDelay(float delay);
  void EnableTouch();
  bool isTouchAvailable() const { return !_lock.IsHeld(); }

 private:
  Object& _owner;
  const InputHolds& _holds;
  InputHolds::Hold _lock;
  Task<> _unlock;
};

}  // namespace mm::block_placement::Orvane
