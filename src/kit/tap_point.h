#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace mm::kit {

// The button that a node is, or is a part of; null for a node outside any button.
mm::Button* ButtonOf(Node& node);

// Where a press would reach a node: its middle, while that lies on the canvas and, for a button or
// a part of one, while the button takes presses and nothing covers it there. A pointing hand,
// which takes no input, is pressed where it stands. Nothing otherwise.
std::optional<Vec2> TapPointOf(Node& node);

}  // namespace mm::kit
