/*
 * Builds light and particle effects as children of a given parent. Glow, Rays, Sparkles and
 * ConfettiRain return the node they add, so that the caller can adjust it. ConfettiBurst and Burst
 * return nothing: they hang their parts under a holder from Upright, which sits at a global point,
 * undoes the parent's scale and is destroyed after a set time.
 */
#include "kit/effects.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/display.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm::kit {
namespace {

std::vector<Color> ConfettiColors() {
  return {Pink.top, Gold.top, Blue.top, Green.top, Violet.top, Red.top};
}

// A node at a global point, in which lengths are canvas units whatever the parent's scale.
Node& Upright(Node& parent, Vec2 globalPoint, float lifetime) {
  Node& holder = Group(parent);
  holder.SetGlobalPosition(globalPoint);
  // A parent at scale 0.5 gives the holder 2. Only x is read, so the parent's scale is taken to be
  // uniform, and a scale of 0 is left alone because it has no inverse.
  const float parentScale = std::abs(parent.GlobalScale().x);
  if (parentScale > 0) holder.SetUnitScale(1 / parentScale);
  holder.DestroyAfter(lifetime);
  return holder;
}

}  // namespace

Image& Glow(Node& parent, Color color, const Spot& spot) {
  Image& glow = Picture(parent, "kit/glow", spot);
  glow.SetFit(ImageFit::Stretch);
  glow.SetColor(color);
  return glow;
}

Image& Rays(Node& parent, Color color, const Spot& spot) {
  constexpr float kSecondsPerTurn = 40;
  Image& rays = Picture(parent, "kit/rays", spot);
  rays.SetColor(color);
  Spin(rays, kSecondsPerTurn);
  return rays;
}

ParticleEmitter& Sparkles(Node& parent, const Spot& spot) {
  // The spot serves twice: its size becomes the area of the particles, and Placed then positions
  // the emitter by it.
  return Placed(parent.Add<ParticleEmitter>(ParticleSettings{
                    .sprites = {"kit/spark"},
                    .colors = {kWhite, Gold.top},
                    .burst = 2,
                    .rate = 6,
                    .lifetime = {0.7f, 1.2f},
                    .size = {30, 70},
                    .speed = {0, 20},
                    .area = {spot.width, spot.height},
                    .endScale = 0.4f,
                    .fadeIn = 0.3f,
                    .fadeOut = 0.5f,
                }),
                spot);
}

ParticleEmitter& ConfettiRain(Node& parent, float seconds) {
  const Vec2 screen = parent.Display().CanvasSize();
  // With positive seconds the emitter destroys itself when done, so the returned reference must
  // not be kept beyond that.
  ParticleEmitter& rain = parent.Add<ParticleEmitter>(ParticleSettings{
      .sprites = {"kit/confetti"},
      .colors = ConfettiColors(),
      .burst = 30,
      .rate = 30,
      .duration = seconds,
      .lifetime = {2.6f, 3.6f},
      .size = {20, 34},
      .speed = {200, 760},
      .direction = {250, 290},
      .spin = {-320, 320},
      .area = {screen.x, 40},
      .gravity = {0, -90},
      .destroyWhenDone = seconds > 0,
  });
  // Half the height reaches the top edge from the global origin, and 40 more starts the pieces
  // above it: y is 1000 for a canvas 1920 high.
  rain.SetGlobalPosition({0, screen.y / 2 + 40});
  return rain;
}

void ConfettiBurst(Node& parent, Vec2 globalPoint) {
  // Both the holder's life and the longest life of a piece. A shorter holder would cut off
  // confetti that still flies.
  constexpr float kSeconds = 1.8f;
  Upright(parent, globalPoint, kSeconds)
      .Add<ParticleEmitter>(ParticleSettings{
          .sprites = {"kit/confetti"},
          .colors = ConfettiColors(),
          .burst = 60,
          .lifetime = {1.1f, kSeconds},
          .size = {20, 36},
          .speed = {600, 2000},
          .direction = {35, 145},
          .spin = {-500, 500},
          .gravity = {0, -700},
          .drag = 2.6f,
      });
  parent.Audio().PlayOneShot("kit/confetti");
}

void Burst(Node& parent, Vec2 globalPoint, Color color, float radius) {
  constexpr float kSeconds = 0.5f;
  Node& burst = Upright(parent, globalPoint, kSeconds);
  // Starts at 0.3 of its full width, so a radius of 110 grows from 66 to 220 across. Growth and
  // fade both end after 0.35 of the holder's 0.5 seconds.
  Image& ring = Picture(burst, "kit/ring", {.width = 2 * radius, .scale = 0.3f});
  ring.SetColor(color);
  ring.Animate(ring).ScaleTo(1, kSeconds * 0.7f).SetEase(Ease::OutCubic);
  ring.Animate(ring).FadeTo(0, kSeconds * 0.7f).SetEase(Ease::InSine);
  // Sizes, speeds and gravity follow the radius, so that the burst keeps its proportions: 110
  // gives shards of about 20 to 37 and speeds of 440 to 880.
  burst.Add<ParticleEmitter>(ParticleSettings{
      .sprites = {"kit/circle", "kit/circle", "kit/spark"},
      .colors = {color, color, Lerp(color, kWhite, 0.7f)},
      .burst = 10,
      .lifetime = {kSeconds * 0.6f, kSeconds},
      .size = {radius * 0.18f, radius * 0.34f},
      .speed = {radius * 4, radius * 8},
      .gravity = {0, -radius * 3},
      .drag = 6,
      .endScale = 0.3f,
  });
}

}  // namespace mm::kit
