#pragma once

#include <ostream>
#include <string>

#include "tools/drive/harness.h"

namespace mm {

// How close together a player's two quick taps on one place come.
enum class TapGap { OneFrame, TwoFrames };
// Names the cases of a test that runs for each gap.
inline void PrintTo(TapGap gap, std::ostream* out) {
  *out << (gap == TapGap::OneFrame ? "InOneFrame" : "InTwoFrames");
}

// Waits until a press would reach the target, then taps it twice: both in one frame, or in two
// frames one after the other.
void TapTwice(Harness& game, const std::string& target, TapGap gap);
// The mini-game scenes loaded now; a level that was started twice holds two.
int LoadedGameScenes(const Harness& game);

}  // namespace mm
