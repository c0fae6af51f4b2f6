/*
 * Tints a picture, blends it additively and, over 0.2 seconds, doubles its scale while fading it
 * out, then destroys it.
 */
#include "games/pipe_connect/views/glow.h"

namespace mm::pipe_connect {
namespace {

constexpr float kGlowTime = 0.2f;
constexpr float kGlowScale = 2;

}  // namespace

void PipeConnect_Glow::activateGlow(Color glowColor) {
  SetColor(glowColor);
  SetAdditive(true);
  Animate(*this).ScaleTo(Scale() * kGlowScale, kGlowTime).SetEase(Ease::Linear);
  Animate(*this).FadeTo(0, kGlowTime).SetEase(Ease::Linear).OnComplete([this] { Destroy(); });
}

}  // namespace mm::pipe_connect
