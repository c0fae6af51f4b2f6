#pragma once

namespace mm {

// A level file that gives more is refused, which keeps every sum of moves far from overflow.
inline constexpr int kMostLevelMoves = 1'000'000;

}  // namespace mm
