#pragma once

#include "engine/scene/scene.h"

namespace mm {

class SplashView;

// The splash scene, which runs the app's start-up.
class SplashManager : public Scene {
 public:
  bool IsInitialized() const { return _isInitialized; }

 protected:
  void Build() override;
  void OnStart() override;

 private:
  Task<> SplashLoop();
  void Leave();

  Ref<SplashView> _view;
  bool _isInitialized = false;
};

}  // namespace mm
