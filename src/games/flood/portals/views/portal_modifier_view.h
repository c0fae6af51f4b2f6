#pragma once

#include <string>

#include "games/flood/common/subview.h"

namespace mm {
class Image;
class ParticleEmitter;
}  // namespace mm

namespace mm::flood {

// A portal on its tile: a swirl in the tile's colour that is used once, by the shape reaching it
// or as the far side that the shape comes out of.
class PortalModifierView : public Subview {
 public:
  explicit PortalModifierView(Vec2 tileSize) : _tileSize(tileSize) {}

  float PortalDelay() const { return portalDelay; }
  float InitialPortalDelay() const { return initialPortalDelay; }
  void SetSpriteRendererSprite(const std::string& sprite);
  // The sparks follow the colour that comes through the portal.
  void SetParticleSystemsColor(Color color);

 private:
  void Build() override;
  void DefineStates(Animator& animator);

  Vec2 _tileSize;
  Ref<Image> spriteRenderer, _glow;
  Ref<ParticleEmitter> _swirl, _burst;
  float portalDelay = 0.35f;
  float initialPortalDelay = 0.1f;
};

}  // namespace mm::flood
