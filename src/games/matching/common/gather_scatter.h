#pragma once

#include "games/matching/common/board_space.h"
#include "platform/random.h"

namespace mm::matching {

// The shuffle's motion: every piece flies to a heap around a gathering point, waits while the
// places are traded, and flies back out to its new place at its own pace.
struct GatherScatter {
  static constexpr float kGatherTime = 0.5f;
  // From the start of the gathering to the flights back.
  static constexpr float kHeapTime = 1.75f;
  static constexpr float kScatterTime = 0.5f;
  // Some pieces land sooner, so that they do not all arrive at once.
  static constexpr float kScatterEarliest = 0.3f;
  // From the flights back to the end of the shuffle.
  static constexpr float kSettleTime = 0.5f;
  static constexpr float kHeapSpread = 0.5f;

  float centerX = 0;
  // How far up the screen the heap lies.
  float depth = 0;

  // A piece's own place in the heap.
  Vec3 HeapPoint(Random& rng) const {
    return {centerX + rng.Range(-kHeapSpread, kHeapSpread), 0,
            depth + rng.Range(-kHeapSpread, kHeapSpread)};
  }
  static float ScatterDuration(Random& rng) {
    return kScatterTime + rng.Range(-kScatterEarliest, 0.f);
  }
  static constexpr float TotalTime() { return kHeapTime + kSettleTime; }
};

}  // namespace mm::matching
