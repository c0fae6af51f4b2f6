#pragma once

#include <string>

#include "engine/core/color.h"
#include "games/column_drop/rules/block.h"

namespace mm::column_drop {

// The picture of a block of that colour and kind; a linked obstacle has its own.
std::string SpriteOf(int state, MODE mode, bool isLinked = false);
// The rocket that a line clearer of that colour sends along its line.
std::string RocketOf(int state);
// The colour of a clear's flash and burst.
Color getStateColor(int state);

}  // namespace mm::column_drop
