#include "core/boot/splash_manager.h"

#include <cstdlib>

#include "core/boot/splash_view.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/app.h"
#include "home/audio/music_manager.h"

namespace mm {

void SplashManager::Build() { _view = Add<SplashView>(); }

void SplashManager::OnStart() { SplashLoop(); }

Task<> SplashManager::SplashLoop() {
  bool started = false;
  try {
    started = co_await Get<DataManager>().InitManager();
  } catch (...) {
    Application().ReportFault(std::current_exception());
  }
  if (!started) {
    WexaLogger::LogError(*this, "Merrymaze cannot start. Installing it again may help.");
    Application().Quit(EXIT_FAILURE);
    co_return;
  }
  Get<MusicManager>().OnDataManagerReady();
  co_await _view->Finish();
  _isInitialized = true;
}

}  // namespace mm
