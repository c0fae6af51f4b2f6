#include "engine/core/background_thread.h"

#include <pthread.h>
#include <sched.h>

namespace mm {

#ifdef SCHED_BATCH

void MarkAsBackgroundThread() {
  const sched_param unranked{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &unranked);
}

bool IsBackgroundThread() {
  int policy = 0;
  sched_param priority{};
  return pthread_getschedparam(pthread_self(), &policy, &priority) == 0 && policy == SCHED_BATCH;
}

#else

// Where there is no such policy, the scheduler's own way stands.
void MarkAsBackgroundThread() {}
bool IsBackgroundThread() { return false; }

#endif

}  // namespace mm
