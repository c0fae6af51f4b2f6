#include "games/matching/common/smooth_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mm::matching {
namespace {

constexpr int kSeedStep = 17;
constexpr float kSpread = 23;
constexpr Vec2 kLineSlope{0.039f, 0.051f};

// A well mixed 32-bit hash of a lattice corner.
uint32_t HashCorner(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// One of eight unit-length gradients, chosen by the corner's hash.
Vec2 GradientAt(int x, int y) {
  constexpr float kDiagonal = 0.70710678f;
  static constexpr Vec2 kGradients[] = {{1, 0},
                                        {-1, 0},
                                        {0, 1},
                                        {0, -1},
                                        {kDiagonal, kDiagonal},
                                        {-kDiagonal, kDiagonal},
                                        {kDiagonal, -kDiagonal},
                                        {-kDiagonal, -kDiagonal}};
  return kGradients[HashCorner(x, y) & 7u];
}

// Eases the blend between corners so that the noise is smooth across cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float CornerInfluence(int x, int y, Vec2 point) {
  return glm::dot(GradientAt(x, y), point - Vec2(static_cast<float>(x), static_cast<float>(y)));
}

}  // namespace

float SmoothNoise(Vec2 point) {
  const int x0 = static_cast<int>(std::floor(point.x));
  const int y0 = static_cast<int>(std::floor(point.y));
  const Vec2 inCell = point - Vec2(static_cast<float>(x0), static_cast<float>(y0));
  const float u = Fade(inCell.x);
  const float v = Fade(inCell.y);
  const float bottom = Lerp(CornerInfluence(x0, y0, point), CornerInfluence(x0 + 1, y0, point), u);
  const float top =
      Lerp(CornerInfluence(x0, y0 + 1, point), CornerInfluence(x0 + 1, y0 + 1, point), u);
  // With unit gradients the sum lies within ±√2/2; this maps it onto 0..1.
  constexpr float kHalfRange = 0.70710678f;
  return std::clamp((Lerp(bottom, top, v) / kHalfRange + 1) / 2, 0.f, 1.f);
}

int NoiseDraw::Next(int limit) {
  const float along = static_cast<float>(_level) * _levelFactor + static_cast<float>(_seed);
  const float value = SmoothNoise(along * kLineSlope);
  _seed += kSeedStep;
  // Without a place to draw there is nothing to return but the first.
  if (limit <= 0) return 0;
  return std::abs(static_cast<int>(std::fmod(value * kSpread, static_cast<float>(limit))));
}

}  // namespace mm::matching
