#include "games/flood/rules/level_wrap.h"

#include <array>

#include "games/common/level_list.h"

namespace mm::flood {
namespace {

// The shared cycle counts levels from 1, so these are the levels 15, 30 and 50 counted so.
constexpr std::array kSkippedFromOne{16, 31, 51};

}  // namespace

int WrappedLevelIndex(int index, int count) {
  return CycledLevel(index + 1, count, kSkippedFromOne) - 1;
}

}  // namespace mm::flood
