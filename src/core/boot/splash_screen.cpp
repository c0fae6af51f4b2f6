#include "core/boot/splash_screen.h"

#include "core/audio/audio_service.h"
#include "core/boot/main_screen.h"
#include "core/boot/splash_manager.h"
#include "engine/core/app.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"

namespace mm {
namespace {

constexpr int kPollMs = 100;

}  // namespace

Task<> SplashScreen::InitializeAsync() {
  co_await LoadScene(SCENE_ID);
  co_await Get<AudioService>().InitializeAsync();
  // The textures kept for the levels held up the window's first frame, and the home's first frame
  // made its largest textures itself, while the player waited for it; the frames of the splash's
  // wait have time to spare for both.
  if (!Find<SplashManager>()->IsInitialized()) {
    Application().Drawing().MakeKeptTextures();
    Pictures().ReserveAhead(MainScreen::MAIN_SCENE_ID);
  }
  while (!Find<SplashManager>()->IsInitialized()) {
    co_await WaitMs(kPollMs);
  }
}

}  // namespace mm
