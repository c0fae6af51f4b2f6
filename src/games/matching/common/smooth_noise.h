#pragma once

#include "engine/core/geometry.h"

namespace mm::matching {

// Smooth gradient noise over the plane, from 0 to 1, in single precision: equal points give equal
// values on every machine, and nearby points give nearby values.
float SmoothNoise(Vec2 point);

// The board's deterministic draws, which depend only on the level and on how many draws came
// before: each draw reads the noise along a line through the level's point and moves on by a seed
// step. The values lie below 23 as well as below the limit.
class NoiseDraw {
 public:
  NoiseDraw(int level, float levelFactor, int seed)
      : _level(level), _levelFactor(levelFactor), _seed(seed) {}

  // A value from 0 up to the limit and below 23.
  int Next(int limit);

  int seed() const { return _seed; }
  void set_seed(int seed) { _seed = seed; }

 private:
  int _level;
  float _levelFactor;
  int _seed;
};

}  // namespace mm::matching
