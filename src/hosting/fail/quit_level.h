#pragma once

#include "engine/scene/scene.h"

namespace mm {

// Asks whether to leave a running level, and shows what that would cost.
class QuitLevel : public Scene {
 private:
  void Build() override;
  void OnQuitButtonPressed();
  Task<> OnCloseButtonPressed();
};

}  // namespace mm
