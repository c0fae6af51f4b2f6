/*
 * Registers how the two screens are made, then shows the splash screen and, once that switch has
 * finished, starts the one to the main screen. If the splash screen fails, the app logs a message
 * and quits with a failure status.
 */
#include "core/boot/entry.h"

#include <cstdlib>

#include "core/boot/main_screen.h"
#include "core/boot/splash_screen.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/app.h"

namespace mm {

void Entry::OnCreate() {
  auto& screens = Get<ScreensService>();
  // Both screens must be registered before Boot, which switches to them by id.
  screens.Register(ScreensIds::SplashScreen,
                   [&screens]() -> Screen& { return screens.Make<SplashScreen>(); });
  screens.Register(ScreensIds::MainScreen,
                   [&screens]() -> Screen& { return screens.Make<MainScreen>(); });
  Boot();
}

Task<> Entry::Boot() {
  try {
    co_await Get<ScreensService>().SwitchAsync(ScreensIds::SplashScreen);
  } catch (...) {
    // Runs before the rethrow, so the message is logged and the quit requested before the
    // exception leaves Boot.
    GiveUp();
    throw;
  }
  // Outside the try block and not awaited, so Boot ends without waiting for the main screen.
  Get<ScreensService>().SwitchAsync(ScreensIds::MainScreen);
}

void Entry::GiveUp() {
  WexaLogger::LogError(*this, "Merrymaze cannot start. Installing it again may help.");
  Application().Quit(EXIT_FAILURE);
}

}  // namespace mm
