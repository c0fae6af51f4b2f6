#pragma once

#include "engine/draw/image.h"
#include "engine/draw/particles.h"

// White pictures for effects of one's own: "kit/glow", "kit/spark", "kit/circle", "kit/ring",
// "kit/outline" (a rounded frame that stretches to any size), "kit/confetti" and "kit/rays".
namespace mm::kit {

// A soft light; `spot.width` is its diameter.
Image& Glow(Node& parent, Color color, const Spot& spot);
// Slowly turning rays; `spot.width` is their diameter.
Image& Rays(Node& parent, Color color, const Spot& spot);
// Twinkles without end in the box of `spot`.
ParticleEmitter& Sparkles(Node& parent, const Spot& spot);

// Confetti that rains over the whole screen; with `seconds` 0, without end.
ParticleEmitter& ConfettiRain(Node& parent, float seconds = 0);
// A cannon shot of confetti from a global point, with its sound; it removes itself.
void ConfettiBurst(Node& parent, Vec2 globalPoint);
// A ring and shards where something is cleared or lands; it removes itself. The radius is in
// canvas units, also under a camera.
void Burst(Node& parent, Vec2 globalPoint, Color color, float radius = 110);

}  // namespace mm::kit
