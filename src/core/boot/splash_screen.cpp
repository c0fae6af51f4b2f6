#include "core/boot/splash_screen.h"

#include "core/audio/audio_service.h"
#include "core/boot/splash_manager.h"

namespace mm {
namespace {

constexpr int kPollMs = 100;

}  // namespace

Task<> SplashScreen::InitializeAsync() {
  co_await LoadScene(SCENE_ID);
  co_await Get<AudioService>().InitializeAsync();
  while (!Find<SplashManager>()->IsInitialized()) {
    co_await WaitMs(kPollMs);
  }
}

}  // namespace mm
