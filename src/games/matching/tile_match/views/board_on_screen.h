#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "games/matching/common/board_space.h"

namespace mm::tile_match {

// Where the board's space lies on the canvas: the table's x and z become the canvas's x and y,
// and each layer stands a little higher up the screen, so that a stack reads as one.
struct BoardOnScreen {
  // Canvas units by which a layer stands above the one below it, at scale 1.
  static constexpr float kLayerLift = 7;

  Vec2 origin{0};
  float scale = 1;

  // A tile's spot as the screen shows it, in board units: the table's x and z, with its layer's
  // lift.
  static Vec2 Seen(matching::Vec3 position);
  Vec2 ToCanvas(matching::Vec3 position) const;
  // The point of the table under a canvas point, as the layers below see it.
  Vec2 ToTable(Vec2 point) const;

  // The rectangle around the tiles on the canvas, with a margin for the frame.
  Rect Frame(const std::vector<matching::Vec3>& positions, float margin) const;
};

}  // namespace mm::tile_match
