#include "engine/window/driver_ahead.h"

#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace mm {
namespace {

// Sets an environment variable for the length of a test, or clears it with null.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* was = std::getenv(name)) _was = was;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { _was ? setenv(_name, _was->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _was;
};

// A display that no server answers on this machine.
constexpr const char* kNobodysDisplay = "unix:9375";

struct Case {
  const char* display;
  const char* videoDriver;
  const char* glLibrary;
  bool starts;
};

TEST(DriverAhead, StartsOnlyWhereTheWindowOpensOnXThroughTheUsualLibrary) {
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false},
      {"", nullptr, nullptr, false},
      {kNobodysDisplay, nullptr, nullptr, true},
      {kNobodysDisplay, "x11", nullptr, true},
      {kNobodysDisplay, "offscreen", nullptr, false},
      {kNobodysDisplay, "wayland", nullptr, false},
      {kNobodysDisplay, nullptr, "libOther.so", false},
  };
  for (const Case& c : cases) {
    const ScopedVariable display("DISPLAY", c.display);
    const ScopedVariable videoDriver("SDL_VIDEODRIVER", c.videoDriver);
    const ScopedVariable glLibrary("SDL_OPENGL_LIBRARY", c.glLibrary);
    const bool started = DriverAhead::StartIfUseful() != nullptr;
    EXPECT_EQ(started, c.starts) << "display " << (c.display ? c.display : "none") << ", driver "
                                 << (c.videoDriver ? c.videoDriver : "none") << ", library "
                                 << (c.glLibrary ? c.glLibrary : "none");
  }
}

// Where the display cannot be reached, the thread ends by itself: neither letting it go, twice,
// nor its end waits on anything.
TEST(DriverAhead, EndsQuietlyWhereTheDisplayCannotBeReached) {
  const ScopedVariable display("DISPLAY", kNobodysDisplay);
  const ScopedVariable videoDriver("SDL_VIDEODRIVER", nullptr);
  std::unique_ptr<DriverAhead> ahead = DriverAhead::StartIfUseful();
  ASSERT_NE(ahead, nullptr);
  ahead->LetGo();
  ahead->LetGo();
  ahead.reset();
}

// With a display to open on, the window opens while its driver loads ahead, and closes, however
// far the loading has come: a window opened on a display, at once and again after a pause.
TEST(DriverAhead, LeavesTheWindowItsDriverOnARealDisplay) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display to open a window on";
  for (const bool pause : {false, true}) {
    std::unique_ptr<Window> window;
    try {
      window = std::make_unique<Window>(WindowOptions{.title = "driver", .size = Vec2i{90, 160}});
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << error.what();
    }
    EXPECT_NE(window->NativeRenderer(), nullptr);
    if (pause) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

}  // namespace
}  // namespace mm
