#include <fmt/format.h>

#include "app/launch.h"
#include "app/network.h"
#include "app/options.h"
#include "engine/scene/display.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr const char* kTitle = "Merrymaze";
// A message box is as wide as its longest line, and the narrowest phone is 540 pixels wide.
constexpr int kMessageLineLength = 40;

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
    if (options) {
      mm::ShowErrorWithoutWindow(mm::kTitle, mm::WrapWords(error.what(), mm::kMessageLineLength));
    }
    return 1;
  }
}
