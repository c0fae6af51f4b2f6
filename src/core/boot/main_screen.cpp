/*
 * Loads the main scene or the onboarding chat first, and trades the chat for the main scene at a
 * later show, once the onboarding state is no longer 0.
 */
#include "core/boot/main_screen.h"

#include <utility>

#include "core/data/data_manager.h"
#include "engine/draw/picture_library.h"

namespace mm {

Task<> MainScreen::InitializeAsync() {
  _isOnboardingChatSceneLoaded = IsFirstRun();
  _isMainSceneLoaded = !_isOnboardingChatSceneLoaded;
  co_await LoadNoted(_isMainSceneLoaded ? MAIN_SCENE_ID : ONBOARDING_CHAT_SCENE_ID);
  co_await WaitFrames(kSettleFrames);
}

Task<> MainScreen::ShowAsync() {
  // The first show comes straight after initializing and finds nothing to do, as the main scene is
  // loaded or the chat still has to run.
  if (_isMainSceneLoaded || IsFirstRun()) co_return;
  co_await LoadNoted(MAIN_SCENE_ID);
  _isMainSceneLoaded = true;
  co_await WaitFrames(kSettleFrames);
  UnloadChat();
}

Task<> MainScreen::DestroyAsync() {
  if (_isMainSceneLoaded) UnloadScene(MAIN_SCENE_ID);
  UnloadChat();
  co_return;
}

Task<> MainScreen::LoadNoted(const char* scene) {
  co_await LoadScene(scene);
  Pictures().NoteTexturesAsked(scene);
}

bool MainScreen::IsFirstRun() const { return Get<DataManager>().getOnboardingState() == 0; }

void MainScreen::UnloadChat() {
  // The flag is cleared before unloading, so a second call does nothing.
  if (std::exchange(_isOnboardingChatSceneLoaded, false)) UnloadScene(ONBOARDING_CHAT_SCENE_ID);
}

}  // namespace mm
