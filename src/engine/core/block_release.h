#pragma once

#include <memory>
#include <utility>

#include "platform/job_thread.h"

namespace mm {

// Lets go of large blocks on a thread of its own, marked as one whose work can wait. Freeing a
// download's reply of a few hundred kilobytes gave pages back to the system, the block's own or the
// free end of the heap that it joined, and a dozen replies took up to half a millisecond of the
// frame that took them. Ending it first lets go of the blocks given.
class BlockRelease {
 public:
  // Lets go of `block`, such as a string, and whatever it holds, on the thread.
  template <class Block>
  void Release(Block block) {
    // Shared, as a job is copied and a block is not to be: the last owner is the job's, which the
    // thread lets go of once it has run.
    Thread().Give([block = std::make_shared<Block>(std::move(block))] {});
  }

 private:
  JobThread& Thread();

  // Made for the first block, so that a run that frees none starts no thread.
  std::unique_ptr<JobThread> _thread;
};

}  // namespace mm
