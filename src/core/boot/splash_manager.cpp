#include "core/boot/splash_manager.h"

#include "core/boot/entry.h"
#include "core/boot/main_screen.h"
#include "core/boot/splash_view.h"
#include "core/data/data_manager.h"
#include "core/data/logic_services.h"
#include "engine/core/app.h"
#include "engine/scene/display.h"
#include "engine/scene/scene_manager.h"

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
  if (!started) co_return Get<Entry>().GiveUp();

  Get<LogicServices>().OnDataManagerReady();
  _isInitialized = true;
  _view->Finish();
  Scenes().SceneLoaded.Subscribe(*this, [this](const std::string&) { Dissolve(); });
}

// Runs while the next scene settles behind the splash, so that it adds nothing to the wait.
void SplashManager::Dissolve() {
  const float seconds = MainScreen::kSettleFrames / static_cast<float>(Display().RefreshRate());
  Animate(*this).FadeTo(0, seconds).SetEase(Ease::InCubic);
}

}  // namespace mm
