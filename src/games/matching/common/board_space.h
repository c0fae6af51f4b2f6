#pragma once

#include <glm/vec3.hpp>

#include "engine/core/geometry.h"

namespace mm::matching {

// A point over the table of a stacked board: x runs right, z runs up the screen and y is the
// height above the table, so a piece with a greater y lies on those below it.
using Vec3 = glm::vec3;

// Where one piece of a stacked board lies.
struct Placement {
  Vec3 position{0};
  // The piece's outline seen from above, in x and z, around its position.
  Vec2 footprint{1};

  Rect Plan() const { return Rect::Around({position.x, position.z}, footprint); }
};

// The key that decides the draw order: higher layers are drawn later, and within a layer the rows
// nearer the bottom of the screen are drawn over those behind them.
inline float DrawKey(Vec3 position) { return 100 * position.y - position.z; }

}  // namespace mm::matching
