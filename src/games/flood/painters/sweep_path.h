#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "games/flood/model/level_player_data.h"
#include "games/flood/painters/painter_rules.h"

namespace mm::flood {

// One straight flight of a painter's moving part, in cell coordinates, with the animator state
// that it plays.
struct SweepLeg {
  std::string_view state;
  Vec2 from;
  Vec2 to;

  float Distance() const { return glm::length(to - from); }
};

// How far a mover flies past each end of its line, in cells: beyond the upper or left end (x)
// and beyond the lower or right one (y).
using FlightBoundary = Vec2;

// A brush rises to the top of its column, or goes to the left of its row, and then sweeps the
// whole line to the other end. Legs that would not move are left out.
std::vector<SweepLeg> VerticalBrushLegs(Cell start, const PainterLine& column,
                                        FlightBoundary boundary);
std::vector<SweepLeg> HorizontalBrushLegs(Cell start, const PainterLine& row,
                                          FlightBoundary boundary);
// A spray's row can goes right first and then left; its column can goes up and then down.
std::vector<SweepLeg> HorizontalCanLegs(Cell start, const PainterLine& row,
                                        FlightBoundary boundary);
std::vector<SweepLeg> VerticalCanLegs(Cell start, const PainterLine& column,
                                      FlightBoundary boundary);

// The cells whose middles a mover reaches on a step from one point to another, in the order it
// reaches them; the middle it starts on is not counted again. However long the frame, none is
// skipped.
std::vector<Cell> CellsCrossed(Vec2 from, Vec2 to);

// The tiles around a bucket, in the level's order.
std::vector<Cell> BucketTargets(const LevelPlayerData& level, Cell start);

}  // namespace mm::flood
