#pragma once

#include "engine/scene/scene.h"

namespace mm {

// "FansInfoScene": how fan parties work.
class FansInfo : public Scene {
 private:
  void Build() override;
  Task<> CloseFans();
};

}  // namespace mm
