/*
 * Turns a panel value into the whole number that an option receives, and gathers the options of
 * all live containers.
 */
#include "kit/options/debug_option.h"

#include <algorithm>
#include <cmath>

namespace mm {

int NumberToWrite(const DebugOption& option, float value) {
  // Clamped before truncating: 12.7 in a range up to 10.5 becomes 10.
  if (option.range) value = std::clamp(value, option.range->first, option.range->second);
  return static_cast<int>(std::trunc(value));
}

void WriteNumber(const DebugOption& option, float value) {
  if (option.writeNumber) option.writeNumber(NumberToWrite(option, value));
}

std::vector<DebugOption> OptionsRegistry::AllOptions() const {
  std::vector<DebugOption> options;
  for (const Entry& entry : _containers) {
    // The plain pointer to the container dangles once its object is gone.
    if (!entry.owner) continue;
    std::ranges::move(entry.container->Options(), std::back_inserter(options));
  }
  return options;
}

}  // namespace mm
