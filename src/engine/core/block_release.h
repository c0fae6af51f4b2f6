#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/job_thread.h"

namespace mm {

// Lets go of large blocks on a thread of its own, marked as one whose work can wait. Freeing a
// block of `kCostlyBytes` or more gives pages back to the system: the block's own, or the heap's
// free end that it joins once that passes the C library's threshold for trimming. Some seventeen
// of a first launch's downloaded replies took 30 to 350 µs each to free, up to half a millisecond
// of the frame that took them; the smaller ones took one to four.
class BlockRelease {
 public:
  static constexpr std::size_t kCostlyBytes = 128 << 10;

  // Starts its thread, which took some 50 µs: made with its owner, before the first block comes.
  BlockRelease();

  // Lets go of `block`, such as a string, and whatever it holds: here when its `capacity()` is
  // under `kCostlyBytes`, else on the thread. Ending the release first lets go of the blocks given.
  template <class Block>
  void Release(Block block) {
    if (block.capacity() < kCostlyBytes) return;
    // Shared, as a job is copied and a block is not to be: the last owner is the job's, which the
    // thread lets go of once it has run.
    _thread.Give([block = std::make_shared<Block>(std::move(block))] {});
  }

 private:
  JobThread _thread;
};

}  // namespace mm
