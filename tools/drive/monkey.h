#pragma once

#include "tools/drive/harness.h"

namespace mm {

// Taps, drags, presses keys and leaves the app at random for that much game time, and then proves
// that the game still goes on by winning a level. Throws when it does not.
void RunMonkey(Harness& harness, float seconds);

}  // namespace mm
