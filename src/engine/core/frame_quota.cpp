/*
 * Counts turns in state shared with the waits; the first request in a new frame resets the count.
 */
#include "engine/core/frame_quota.h"

namespace mm {

Wait FrameQuota::Turn(const FrameTime& time) const {
  return WaitUntil([state = _state, &time] { return state->TryTake(time.frame); });
}

bool FrameQuota::State::TryTake(std::int64_t now) {
  if (now != frame) {
    frame = now;
    taken = 0;
  }
  if (taken == perFrame) return false;
  ++taken;
  return true;
}

}  // namespace mm
