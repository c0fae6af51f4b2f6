#include "core/boot/entry.h"

#include "core/boot/main_screen.h"
#include "core/boot/splash_screen.h"

namespace mm {

void Entry::OnCreate() {
  auto& screens = Get<ScreensService>();
  screens.Register(ScreensIds::SplashScreen,
                   [&screens]() -> Screen& { return screens.Make<SplashScreen>(); });
  screens.Register(ScreensIds::MainScreen,
                   [&screens]() -> Screen& { return screens.Make<MainScreen>(); });
  Boot();
}

Task<> Entry::Boot() {
  co_await Get<ScreensService>().SwitchAsync(ScreensIds::SplashScreen);
  Get<ScreensService>().SwitchAsync(ScreensIds::MainScreen);
}

}  // namespace mm
