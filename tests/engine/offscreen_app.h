#pragma once

#include "engine/draw/renderer.h"
#include "engine/window/window.h"
#include "tests/engine/bare_app.h"

namespace mm {

// A base of its own, so that the window outlives the app.
struct OffscreenWindow {
  Window window{{.size = Vec2i(540, 960), .offscreen = true}};
};

// The engine alone, drawing into a window that nobody sees.
class OffscreenApp : protected OffscreenWindow, public BareApp {
 protected:
  OffscreenApp() { app.Drawing().Attach(window); }
};

}  // namespace mm
