#include <fmt/format.h>

#include <future>

#include "app/launch.h"
#include "app/network.h"
#include "app/options.h"
#include "engine/draw/warm_up.h"
#include "engine/scene/display.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr const char* kTitle = "Merrymaze";
// A message box is as wide as its longest line, and the narrowest phone is 540 pixels wide.
constexpr int kMessageLineLength = 40;
// The app's canvas until the window tells its own size: a phone's.
constexpr Vec2i kSizeUntilOpened{540, 960};

int Play(const LaunchOptions& options) {
  Platform platform(options.platform);
  if (!options.platform.debug) {
    platform.log.SetSink([](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) Logger::WriteToStderr(level, message);
    });
  }
  // Opening the window is the longest step before the first frame, most of it the graphics
  // driver's, so the servers and the app are made meanwhile, and so is the driver's first drawing:
  // nothing that they make draws or opens a device. What the first screens would read on the main
  // thread is read there too.
  std::future<std::unique_ptr<App>> made = std::async(std::launch::async, [&] {
    ReadAheadShippedFiles(platform);
    platform.transport = MakeTransport(platform);
    auto app = MakeApp(platform, options.windowSize.value_or(kSizeUntilOpened));
    OpenFontsAhead(*app);
    return app;
  });
  Window window({.title = kTitle, .size = options.windowSize});
  WarmUpRenderer(window.NativeRenderer());
  const std::unique_ptr<App> app = made.get();
  app->Display().SetWindowSize(window.PixelSize());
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
