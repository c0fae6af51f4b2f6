#pragma once

#include <chrono>

namespace mm {

// How long a test gives work on other threads to finish: far beyond what any load stretches it
// to, so that only work that never ends fails, however busy the machine.
inline constexpr std::chrono::seconds kLongestWork{20};

// Calls `step` until `done` holds, for `kLongestWork` at most, and tells whether it holds.
template <typename Done, typename Step>
bool Eventually(Done done, Step step) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWork;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    step();
  }
  return true;
}

}  // namespace mm
