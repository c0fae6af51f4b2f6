#pragma once

#include "engine/motion/easing.h"
#include "games/flood/common/subview.h"

namespace mm {
class Image;
class ParticleEmitter;
}  // namespace mm

namespace mm::flood {

inline constexpr const char* kPaintDropStart = "PaintDropStart";
inline constexpr const char* kPaintDropFly = "PaintDropFly";
inline constexpr const char* kPaintDropFinish = "PaintDropFinish";

// A paint drop resting on its tile until the next move.
class PaintDropModifierView : public Subview {
 public:
  explicit PaintDropModifierView(Vec2 tileSize) : _tileSize(tileSize) {}

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> spriteRenderer;
};

// A paint drop on its hop: it lifts off, flies an arc that bows to the left of its way with its
// round side ahead, and splashes where it lands. It draws above the whole board.
class PaintDropEffectView : public Subview {
 public:
  explicit PaintDropEffectView(Vec2 tileSize) : _tileSize(tileSize) {}

  // Board units a second.
  float FlySpeed() const { return flySpeed; }
  float RecolorTileDelay() const { return recolorTileDelay; }
  // The arc's height as a fraction of the flight's length.
  float ArcSize() const { return arcSize; }
  Ease FlyEaseType() const { return flyEaseType; }
  // The part that turns to face the way.
  Node& SpriteTransform() const { return *spriteTransform; }

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Node> spriteTransform;
  Ref<Image> _drop;
  Ref<ParticleEmitter> _splash;
  float flySpeed = 6.5f;
  Ease flyEaseType = Ease::InOutSine;
  float recolorTileDelay = 0.08f;
  float arcSize = 0.25f;
};

}  // namespace mm::flood
