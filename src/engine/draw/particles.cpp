/*
 * Emits particles as records fixed at birth, and works out their place, size, turn and opacity
 * from their age when they are drawn. `Play` and `Update` feed `Emit`, which appends in order of
 * birth, and `Update` then drops the dead from the front. `Draw` asks for one raster per picture,
 * and `DrawParticle` places it for each particle still alive.
 */
#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/draw/painter.h"
#include "platform/random.h"

namespace mm {
namespace {

// A fade of 0 counts as none, which also avoids dividing by it. With `fadeIn` 0.2 and `fadeOut`
// 0.3, a particle has opacity 0.5 both at 0.1 and at 0.85 of its life.
float Opacity(const ParticleSettings& settings, float lived) {
  const float in = settings.fadeIn > 0 ? lived / settings.fadeIn : 1;
  const float out = settings.fadeOut > 0 ? (1 - lived) / settings.fadeOut : 1;
  return std::min({in, out, 1.f});
}

}  // namespace

// Pictures that can't be had are left out of `_assets`, so its indices need not match those of the
// sprites. Living particles keep a raw random number that is reduced at drawing, so they stay in
// range but may change picture.
void ParticleEmitter::SetSprites(std::vector<Sprite> sprites) {
  _settings.sprites = std::move(sprites);
  _assets.clear();
  for (const Sprite& sprite : _settings.sprites) {
    if (auto asset = Pictures().Require(sprite)) _assets.push_back(std::move(asset));
  }
}

void ParticleEmitter::OnStart() {
  if (_settings.playOnStart && !_played) Play();
}

void ParticleEmitter::Play() {
  _played = true;
  _emitting = _settings.rate > 0;
  _elapsed = _owed = 0;
  Emit(_settings.burst);
}

void ParticleEmitter::Stop(bool clear) {
  // Counts as played too, so that a stop before `OnStart` keeps the emitter from starting by
  // itself.
  _played = true;
  _emitting = false;
  if (clear) _particles.clear();
}

void ParticleEmitter::Update() {
  if (_emitting) {
    _elapsed += Time().delta;
    // The fraction carries over: at 30 a second and frames of 0.016 s, 0.48 is owed, then 0.96,
    // then 1.44, which emits one and keeps 0.44.
    _owed += _settings.rate * Time().delta;
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due);
    _emitting = _settings.duration <= 0 || _elapsed < _settings.duration;
  }
  // The oldest go first; one that dies before its elders is merely not drawn meanwhile.
  const double now = Time().now;
  const auto lives = [now](const Particle& particle) {
    return now - particle.born < particle.lifetime;
  };
  if (!_particles.empty() && !lives(_particles.front())) {
    _particles.erase(_particles.begin(), std::ranges::find_if(_particles, lives));
  }
  // Without `_played`, an emitter still waiting for its first `Play` would destroy itself.
  if (_settings.destroyWhenDone && _played && !IsPlaying()) Destroy();
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0 || _settings.sprites.empty() || _settings.colors.empty()) return;
  Random& rng = Application().EffectsRng();
  const auto within = [&](FloatRange range) { return Lerp(range.min, range.max, rng.Value()); };
  const bool spins = _settings.spin.min != 0 || _settings.spin.max != 0;
  const Vec2 here = _settings.leaveBehind ? GlobalPosition() : Vec2(0);
  for (int i = 0; i < count; ++i) {
    _particles.push_back({
        .born = Time().now,
        .lifetime = within(_settings.lifetime),
        .size = within(_settings.size),
        .angle = spins ? within({0, kFullTurn}) : 0,
        .spin = within(_settings.spin),
        .origin = _settings.area * (Vec2{rng.Value(), rng.Value()} - 0.5f),
        .velocity = Direction(within(_settings.direction)) * within(_settings.speed),
        .emitterPosition = here,
        .color = rng.Pick(_settings.colors),
        .sprite = static_cast<size_t>(rng.Next()),
    });
  }
}

// A particle's way is a formula of its age, so particles cost nothing while they are not drawn.
Vec2 ParticleEmitter::PositionOf(const Particle& particle, float age) const {
  const float drag = _settings.drag;
  // The integral of a speed that decays exponentially: with a drag of 2, one second covers about
  // 0.43 of the first speed, and no age gets beyond 0.5.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  return particle.origin + particle.velocity * coasted + _settings.gravity * (age * age / 2);
}

void ParticleEmitter::Draw(Painter& painter) {
  if (_particles.empty() || _assets.empty()) return;
  painter.SetAdditive(_settings.additive);
  // One raster serves particles of every size, so it is made for the largest they reach: for sizes
  // up to 40, that is 40 units with an `endScale` of 0.5 and 80 with 2.
  const float pixels =
      _settings.size.max * std::max(_settings.endScale, 1.f) *
      _rasterScale.Follow(painter.PixelsPerUnit(), painter.RestingPixelsPerUnit(), painter.Frame());
  _rasters.resize(_assets.size());
  for (size_t i = 0; i < _assets.size(); ++i) {
    const Vec2 natural = _assets[i]->naturalSize;
    // Null until a first raster is ready; `DrawParticle` skips those particles, which age
    // meanwhile.
    _rasters[i] = Pictures().Raster(_assets[i], pixels / std::max(natural.x, natural.y));
  }
  const Transform toLocal = painter.NodeTransform().Inverse();
  for (const Particle& particle : _particles) {
    DrawParticle(painter, particle,
                 _settings.leaveBehind ? toLocal.Apply(particle.emitterPosition) : Vec2(0));
  }
}

void ParticleEmitter::DrawParticle(Painter& painter, const Particle& particle,
                                   Vec2 birthplace) const {
  const float age = static_cast<float>(Time().now - particle.born);
  const float lived = age / particle.lifetime;
  const size_t sprite = particle.sprite % _assets.size();
  if (lived >= 1 || !_rasters[sprite]) return;
  const Vec2 natural = _assets[sprite]->naturalSize;
  // The longer side gets the particle's size: a 200 by 100 picture at size 40, halfway to an
  // `endScale` of 0.5, is drawn 30 by 15.
  const Vec2 size = natural * (particle.size * Lerp(1.f, _settings.endScale, lived) /
                               std::max(natural.x, natural.y));
  const Vec2 right = Direction(particle.angle + particle.spin * age);
  const Transform place{right * size.x, Vec2(-right.y, right.x) * size.y,
                        birthplace + PositionOf(particle, age)};
  Color color = particle.color * OwnColor();
  color.a *= Opacity(_settings, lived);
  const auto corner = [&](Vec2 uv) { return Vertex{place.Apply(uv - Anchor::Center), uv, color}; };
  const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  painter.ConvexPolygon(*_rasters[sprite], corners);
}

}  // namespace mm
