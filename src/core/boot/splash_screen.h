#pragma once

#include "core/boot/screens_service.h"

namespace mm {

// Shows the splash scene for as long as start-up takes.
class SplashScreen : public Screen {
 public:
  static constexpr const char* SCENE_ID = "SplashScene";

  bool IsDisposeOnSwitch() const override { return true; }
  Task<> InitializeAsync() override;
  Task<> DestroyAsync() override { return UnloadScene(SCENE_ID); }
};

}  // namespace mm
