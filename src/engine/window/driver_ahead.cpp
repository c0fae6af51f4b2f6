#include "engine/window/driver_ahead.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/shared_library.h"

namespace mm {
namespace {

// Xlib's display connection, opaque here.
using XDisplay = void;

struct XFunctions : LibraryFunctions {
  LibraryFunction<XDisplay* (*)(const char*)> openDisplay{*this, "XOpenDisplay"};
  LibraryFunction<int (*)(XDisplay*)> defaultScreen{*this, "XDefaultScreen"};
  LibraryFunction<int (*)(XDisplay*)> closeDisplay{*this, "XCloseDisplay"};
};

struct GlxFunctions : LibraryFunctions {
  LibraryFunction<const char* (*)(XDisplay*, int)> queryExtensionsString{
      *this, "glXQueryExtensionsString"};
};

// The names under which SDL opens them for a window on X.
constexpr const char* kXLibrary = "libX11.so.6";
constexpr const char* kGlLibrary = "libGL.so.1";

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// SDL's own choices, as it makes them: X before any other display where there is one, and its
// usual graphics library unless another is named.
bool WindowOpensOnX() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool x = !driver || !*driver || std::string_view(driver) == "x11";
  return x && IsSet("DISPLAY") && !IsSet("SDL_OPENGL_LIBRARY");
}

// Until the thread is asked to stop, which is all that wakes the wait.
void WaitFor(const std::stop_token& letGo) {
  std::mutex mutex;
  std::condition_variable_any never;
  std::unique_lock lock(mutex);
  never.wait(lock, letGo, [] { return false; });
}

// Asking for the display's extensions has the graphics library find the driver of the display's
// screen and load it. Quietly does nothing where a library or the display is missing: the window
// tells of that as it opens.
void LoadDriver(const std::stop_token& letGo) {
  XFunctions x;
  GlxFunctions glx;
  std::string error;
  if (!x.Open(kXLibrary, "The X library", error) ||
      !glx.Open(kGlLibrary, "The graphics library", error)) {
    return;
  }
  XDisplay* display = x.openDisplay(nullptr);
  if (!display) return;
  glx.queryExtensionsString(display, x.defaultScreen(display));
  // Closing the connection before the window's renderer holds the driver would unload it.
  WaitFor(letGo);
  x.closeDisplay(display);
}

}  // namespace

std::unique_ptr<DriverAhead> DriverAhead::StartIfUseful() {
  if (!WindowOpensOnX()) return nullptr;
  return std::unique_ptr<DriverAhead>(new DriverAhead());
}

DriverAhead::DriverAhead() : _loading(LoadDriver) {}

}  // namespace mm
