#include "engine/core/block_release.h"

#include "engine/core/background_thread.h"

namespace mm {

JobThread& BlockRelease::Thread() {
  if (!_thread) {
    _thread = std::make_unique<JobThread>();
    _thread->Give(MarkAsBackgroundThread);
  }
  return *_thread;
}

}  // namespace mm
