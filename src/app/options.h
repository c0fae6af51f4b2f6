#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "platform/platform.h"

namespace mm {

struct LaunchOptions {
  PlatformOptions platform;
  std::optional<Vec2i> windowSize;
  // What a notch and the home indicator cover, in canvas units, as a notched phone reports them.
  Insets safeInsets;
  // The test driver's: measured frames drawn whole in a window, and the machine's clock.
  bool drawsWhole = false;
  bool runsInRealTime = false;
};

// The test driver takes the game's options and a few more.
enum class Program { Game, Driver };

// Nothing when the program has no more to do, as after --help. Throws std::runtime_error with
// one line for a bad option.
std::optional<LaunchOptions> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace mm
