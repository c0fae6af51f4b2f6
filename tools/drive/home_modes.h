#pragma once

#include "core/data/platform_mode.h"

namespace mm {

class Harness;
class Script;

// Stores another mode and has the home switch to it. For VIP it first fetches the server's week
// and the lounge. Throws when the mode is not to be had.
void SwitchHomeMode(Harness& harness, PlatformMode mode);

// mode parties|vip|stars
void DefineModeCommand(Script& script, Harness& harness);

}  // namespace mm
