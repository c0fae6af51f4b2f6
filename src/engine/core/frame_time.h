#pragma once

#include <cstdint>

namespace mm {

// The frame clock, in seconds. The calendar is `Clock()`.
struct FrameTime {
  // Speed of everything that is not marked unscaled.
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  // Since the app started, the time in the background included.
  double realNow = 0;
  std::int64_t frame = 0;
};

}  // namespace mm
