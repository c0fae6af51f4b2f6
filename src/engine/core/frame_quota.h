#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/frame_time.h"
#include "engine/core/waits.h"

namespace mm {

// Lets a few tasks a frame go on, and the rest in the frames after: for work that costs the main
// thread about the same each time but comes in bursts, such as a first launch's downloads, a dozen
// of whose answers came in one frame. A count, not a clock, so that what happens in which frame
// does not depend on how busy the machine is.
class FrameQuota {
 public:
  explicit FrameQuota(int perFrame) : _state(std::make_shared<State>(perFrame)) {}

  // Goes on at once while this frame has turns left; else waits for a frame that has. `time` is
  // the app's frame clock, which outlives every task.
  Wait Turn(const FrameTime& time) const;

 private:
  struct State {
    explicit State(int perFrame) : perFrame(perFrame) {}

    bool TryTake(std::int64_t frame);

    int perFrame;
    std::int64_t frame = -1;
    int taken = 0;
  };
  // Shared with the waits, which may outlast the quota's owner.
  std::shared_ptr<State> _state;
};

}  // namespace mm
