#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace mm {

using Seconds = std::chrono::duration<double>;

int TargetFrameRate(int displayHertz) {
  constexpr int kUsualRate = 60;
  return std::max(displayHertz, kUsualRate);
}

double FramePacer::BeginFrame() {
  _frameStart = Clock::now();
  return Seconds(_frameStart - std::exchange(_lastFrame, _frameStart)).count();
}

void FramePacer::EndFrame(int refreshRate) const {
  // Waking takes the scheduler a little while, which the rest of the frame leaves it.
  constexpr double kMostOfAFrame = 0.9;
  std::this_thread::sleep_until(_frameStart + std::chrono::duration_cast<Clock::duration>(
                                                  Seconds(kMostOfAFrame / refreshRate)));
}

}  // namespace mm
