#pragma once

#include "core/boot/screens_service.h"

namespace mm {

// Loads the main scene or, on a first run, the chat that leads to it. The chat ends by switching
// to this screen again.
class MainScreen : public Screen {
 public:
  static constexpr const char* MAIN_SCENE_ID = "MainScene";
  static constexpr const char* ONBOARDING_CHAT_SCENE_ID = "OnboardingChatScene";
  // A new scene arranges itself behind the old one for this long.
  static constexpr int kSettleFrames = 10;

  bool IsDisposeOnSwitch() const override { return false; }
  Task<> InitializeAsync() override;
  Task<> ShowAsync() override;
  Task<> DestroyAsync() override;

 private:
  // Loads the scene, and notes which of the pictures of its first frame need textures of their
  // own, for the next run's splash to make while it waits.
  Task<> LoadNoted(const char* scene);
  bool IsFirstRun() const;
  void UnloadChat();

  bool _isMainSceneLoaded = false;
  bool _isOnboardingChatSceneLoaded = false;
};

}  // namespace mm
