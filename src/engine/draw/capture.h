#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace mm {

class App;

// Draws the screen and returns a part of the canvas (all of it by default) as a PNG file's
// bytes; nothing when the app has no window to draw in.
std::optional<std::string> CapturePng(App& app, std::optional<Rect> area = {});

}  // namespace mm
