#include <fmt/format.h>

#include "app/launch.h"
#include "app/network.h"
#include "app/options.h"
#include "engine/scene/display.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

namespace mm {
namespace {

constexpr const char* kTitle = "Merrymaze";

int Play(const LaunchOptions& options) {
  Platform platform(options.platform);
  if (!options.platform.debug) {
    platform.log.SetSink([](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) Logger::WriteToStderr(level, message);
    });
  }
  platform.transport = MakeTransport(platform);
  Window window({.title = kTitle, .size = options.windowSize});
  const std::unique_ptr<App> app = MakeApp(platform, window.PixelSize());
  app->Display().SetSafeInsets(options.safeInsets);
  ShowInWindow(*app, window);
  Boot(*app);
  return RunMainLoop(*app, window);
}

}  // namespace
}  // namespace mm

int main(int argc, char** argv) {
  std::optional<mm::LaunchOptions> options;
  try {
    options = mm::ParseOptions(mm::Program::Game, argc, argv);
    return options ? mm::Play(*options) : 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "merrymaze: {}\n", error.what());
    // Started from a desktop, the game has no terminal to tell of a bad data folder.
    if (options) mm::ShowErrorWithoutWindow(mm::kTitle, error.what());
    return 1;
  }
}
