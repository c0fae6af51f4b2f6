#pragma once

#include "engine/motion/easing.h"
#include "games/flood/common/subview.h"

namespace mm {
class Image;
}

namespace mm::flood {

// A key on its tile, and its flight to the lock that it opens a step.
class KeyEffectView : public Subview {
 public:
  static constexpr const char* kIdle = "KeyIdle";
  static constexpr const char* kStart = "KeyStart";
  static constexpr const char* kFly = "KeyFly";
  static constexpr const char* kFinish = "KeyFinish";

  // Drawn to fit a tile of that size.
  explicit KeyEffectView(Vec2 tileSize) : _tileSize(tileSize) {}

  float KeyFlyDuration() const { return keyFlyDuration; }
  float KeySpeed() const { return keySpeed; }
  Ease KeyFlyEaseType() const { return keyFlyEaseType; }

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> _key, _glow;
  float keyFlyDuration = 0.55f;
  float keySpeed = 6;
  Ease keyFlyEaseType = Ease::InOutSine;
};

}  // namespace mm::flood
