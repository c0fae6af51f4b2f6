#include <fmt/format.h>

#include <future>
#include <memory>

#include "app/launch.h"
#include "app/launch_times.h"
#include "app/network.h"
#include "app/options.h"
#include "engine/draw/renderer.h"
#include "engine/draw/warm_up.h"
#include "engine/scene/display.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "platform/heap.h"
#include "platform/platform.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr const char* kTitle = "Merrymaze";
// A message box is as wide as its longest line, and the narrowest phone is 540 pixels wide.
constexpr int kMessageLineLength = 40;
// The app's canvas until the window tells its own size: a phone's.
constexpr Vec2i kSizeUntilOpened{540, 960};

// The platform outlives the app that it serves.
struct PlatformAndApp {
  std::unique_ptr<Platform> platform;
  std::unique_ptr<App> app;
};

PlatformAndApp MakePlatformAndApp(const LaunchOptions& options) {
  OpenLibrariesAhead();
  PlatformAndApp made{.platform = std::make_unique<Platform>(options.platform)};
  Platform& platform = *made.platform;
  if (!options.platform.debug) {
    platform.log.SetSink([](LogLevel level, std::string_view message) {
      if (level != LogLevel::Info) Logger::WriteToStderr(level, message);
    });
  }
  ReadAheadShippedFiles(platform);
  platform.transport = MakeTransport(platform);
  made.app = MakeApp(platform, options.windowSize.value_or(kSizeUntilOpened));
  ReadSettingsAhead(*made.app);
  ReadStoredRecordsAhead(*made.app);
  OpenFontsAhead(*made.app);
  PrepareFirstFrameAhead(*made.app);
  ReadNewPlayersFilesAhead(*made.app);
  ReadyDownloadFoldersAhead(*made.app);
  DescribeMusicAhead(*made.app);
  return made;
}

int Play(const LaunchOptions& options) {
  const std::unique_ptr<LaunchTimes> launchTimes = LaunchTimes::Requested();
  // Opening the window is the longest step before the first frame, most of it the graphics
  // driver's, so the platform with the player's stored preferences, the servers and the app are
  // made meanwhile, and so is the driver's first drawing: nothing that they make draws or opens a
  // device. What the first screens would read on the main thread is read there too, and the pages
  // of the room for the first textures are brought into memory.
  HeapRoom firstTexturesRoom(Renderer::kFirstTexturesRoomBytes);
  std::future<PlatformAndApp> making =
      std::async(std::launch::async, [&] { return MakePlatformAndApp(options); });
  Window window({.title = kTitle, .size = options.windowSize});
  WarmUpRenderer(window.NativeRenderer());
  const PlatformAndApp made = making.get();
  App& app = *made.app;
  app.Display().SetWindowSize(window.PixelSize());
  app.Display().SetSafeInsets(options.safeInsets);
  ShowInWindow(app, window, firstTexturesRoom);
  Boot(app);
  // Only a benchmark asks for the launch's times; without them no frame is looked at.
  if (!launchTimes) return RunMainLoop(app, window);
  return RunMainLoop(app, window,
                     [&](const PresentedFrame& frame) { launchTimes->Presented(app, frame); });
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
