#pragma once

#include <string>

namespace mm {

class Harness;

struct FrameStats {
  /// Update and batching, without the rasteriser.
  double cpuMedianMs = 0, cpuP99Ms = 0, cpuWorstMs = 0;
  /// The most that any frame took.
  int drawCalls = 0;
  size_t nodes = 0, tasks = 0;
  double residentMb = 0;

  std::string Line() const;
};

/// Runs and draws that many frames.
FrameStats MeasureFrames(Harness& harness, int frames);

}  // namespace mm
