#pragma once

#include "engine/draw/picture_library.h"
#include "engine/draw/raster_scale.h"
#include "engine/scene/node.h"

namespace mm {

struct FloatRange {
  float min = 0, max = 0;
};

// Lengths are in the emitter's own units.
struct ParticleSettings {
  // Each particle takes one of the pictures and one of the colours.
  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  // Particles at each `Play`, and per second after it.
  int burst = 0;
  float rate = 0;
  // How long the rate keeps up; 0 is until `Stop`.
  float duration = 0;
  FloatRange lifetime{0.5f, 0.8f};
  FloatRange size{20, 40};
  FloatRange speed{100, 300};
  // Degrees, counter-clockwise from the right.
  FloatRange direction{0, kFullTurn};
  FloatRange spin{0, 0};
  // The box about the emitter in which particles are born.
  Vec2 area{0};
  Vec2 gravity{0};
  // How fast the first speed dies away, per second.
  float drag = 0;
  float endScale = 1;
  // The fractions of a life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.3f;
  bool additive = false;
  // Particles stay where they were born when the emitter moves.
  bool leaveBehind = false;
  bool playOnStart = true;
  bool destroyWhenDone = false;
};

class ParticleEmitter : public Node {
 public:
  explicit ParticleEmitter(ParticleSettings settings) : _settings(std::move(settings)) {}

  void Play();
  // Stops emitting; living particles play out unless `clear` is set.
  void Stop(bool clear = false);
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  void SetColors(std::vector<Color> colors) { _settings.colors = std::move(colors); }
  void SetSprites(std::vector<Sprite> sprites);

 private:
  struct Particle {
    double born;
    float lifetime, size, angle, spin;
    Vec2 origin, velocity, emitterPosition;
    Color color;
    std::size_t sprite;
  };

  void OnCreate() override { SetSprites(_settings.sprites); }
  void OnStart() override;
  void Update() override;
  void Draw(Painter& painter) override;
  void DrawParticle(Painter& painter, const Particle& particle, Vec2 birthplace) const;
  void Emit(int count);
  Vec2 PositionOf(const Particle& particle, float age) const;

  ParticleSettings _settings;
  std::vector<std::shared_ptr<PictureAsset>> _assets;
  std::vector<std::shared_ptr<Region>> _rasters;
  RasterScale _rasterScale;
  std::vector<Particle> _particles;
  float _elapsed = 0, _owed = 0;
  bool _emitting = false, _played = false;
};

}  // namespace mm
