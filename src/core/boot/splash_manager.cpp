#include "core/boot/splash_manager.h"

#include "core/boot/entry.h"
#include "core/boot/splash_view.h"
#include "core/data/data_manager.h"
#include "core/data/logic_services.h"
#include "engine/core/app.h"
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
  Scenes().SceneLoaded.Subscribe(*this, [this](const std::string&) { Leave(); });
}

// The next scene is whole from its first frame, so the splash leaves at once from over it, and
// that frame draws the next scene alone. Gone, it neither draws nor takes a press, though its scene
// stays loaded until the main screen has settled.
void SplashManager::Leave() { SetActive(false); }

}  // namespace mm
