#include "core/boot/splash_screen.h"

#include "core/audio/audio_service.h"
#include "core/boot/splash_manager.h"

namespace mm {
namespace {

constexpr int kPollMs = 100;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

Task<> SplashScreen::InitializeAsync() {
  co_await LoadScene(SCENE_ID);
  co_await Get<AudioService>().InitializeAsync();
  while (!Find<SplashManager>()->IsInitialized()) {
    co_await WaitMs(kPollMs);
  }
}

Task<> SplashScreen::HideAsync() {
  Node& splash = *Find<SplashManager>();
  splash.SetIgnoresInput(true);
  co_await Animate(splash).FadeTo(0, kFadeSeconds);
}

}  // namespace mm
