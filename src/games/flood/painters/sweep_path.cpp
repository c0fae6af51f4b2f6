/*
 * Turns a painter's line into straight flights, and a mover's steps back into the cells it passed.
 * The leg builders push the ends of a PainterLine outward by the flight boundary and chain the
 * flights from the painter's cell, with y growing upward. CellsCrossed works on any step along
 * such a flight, and BucketTargets covers the painter that has neighbours instead of a line.
 */
#include "games/flood/painters/sweep_path.h"

#include <cmath>
#include <cstdlib>

namespace mm::flood {
namespace {

constexpr std::string_view kUpFlight = "UpFlight";
constexpr std::string_view kDownFlight = "DownFlight";
constexpr std::string_view kLeftFlight = "LeftFlight";
constexpr std::string_view kRightFlight = "RightFlight";

Vec2 At(Cell cell) { return Vec2(cell.x, cell.y); }

struct Ends {
  Vec2 up, down, left, right;
};

// The boundary's x widens the upper or left end and its y the lower or right end. An upper end at
// y 5 with a boundary x of 1.5 gives 6.5.
Ends WithBoundary(const PainterLine& column, const PainterLine& row, FlightBoundary vertical,
                  FlightBoundary horizontal) {
  return {.up = At(column.first) + Vec2(0, vertical.x),
          .down = At(column.second) - Vec2(0, vertical.y),
          .left = At(row.first) - Vec2(horizontal.x, 0),
          .right = At(row.second) + Vec2(horizontal.y, 0)};
}

// Legs to each point in turn, skipping those that the line does not need.
std::vector<SweepLeg> Legs(Vec2 start,
                           std::initializer_list<std::pair<std::string_view, Vec2>> stops,
                           std::initializer_list<bool> needed) {
  std::vector<SweepLeg> legs;
  Vec2 current = start;
  // The flags are read in step with the stops, so both lists must have the same length and order.
  auto need = needed.begin();
  for (const auto& [state, to] : stops) {
    if (*need++) {
      legs.push_back({state, current, to});
      // Moves on only when a leg is kept, so the next leg starts where the mover really is. From y
      // 3 with ends at 6 and -1, the legs are 3 to 6 and then 6 to -1.
      current = to;
    }
  }
  return legs;
}

}  // namespace

std::vector<SweepLeg> VerticalBrushLegs(Cell start, const PainterLine& column,
                                        FlightBoundary boundary) {
  // The column also fills the row's place, because the left and right ends are not read here.
  const Ends ends = WithBoundary(column, column, boundary, {});
  return Legs(At(start), {{kUpFlight, ends.up}, {kDownFlight, ends.down}},
              {ends.up.y > start.y, ends.down.y < start.y});
}

std::vector<SweepLeg> HorizontalBrushLegs(Cell start, const PainterLine& row,
                                          FlightBoundary boundary) {
  const Ends ends = WithBoundary(row, row, {}, boundary);
  return Legs(At(start), {{kLeftFlight, ends.left}, {kRightFlight, ends.right}},
              {ends.left.x<start.x, ends.right.x> start.x});
}

std::vector<SweepLeg> HorizontalCanLegs(Cell start, const PainterLine& row,
                                        FlightBoundary boundary) {
  const Ends ends = WithBoundary(row, row, {}, boundary);
  // The right end comes first in the stops, so its flag must come first as well.
  return Legs(At(start), {{kRightFlight, ends.right}, {kLeftFlight, ends.left}},
              {ends.right.x > start.x, ends.left.x < start.x});
}

std::vector<SweepLeg> VerticalCanLegs(Cell start, const PainterLine& column,
                                      FlightBoundary boundary) {
  return VerticalBrushLegs(start, column, boundary);
}

std::vector<Cell> CellsCrossed(Vec2 from, Vec2 to) {
  std::vector<Cell> cells;
  const Vec2 travel = to - from;
  // The longer axis of the travel is the one walked; the other coordinate is rounded once, from
  // the starting point, and holds for the whole step.
  const bool alongX = std::abs(travel.x) >= std::abs(travel.y);
  const float a = alongX ? from.x : from.y;
  const float b = alongX ? to.x : to.y;
  const int line = static_cast<int>(std::lround(alongX ? from.y : from.x));
  const auto cellAt = [&](int k) { return alongX ? Cell{k, line} : Cell{line, k}; };
  if (b > a) {
    // A step from 2 to 4.5 gives 3 and 4, and a following step from 4.5 to 5 gives 5. The start is
    // left out and the end counted, so joined steps neither repeat nor miss a cell.
    for (int k = static_cast<int>(std::floor(a)) + 1; k <= std::floor(b); ++k) {
      cells.push_back(cellAt(k));
    }
  } else {
    // The mirror case: from 4 down to 2.5 gives 3. A step of no length also lands here and gives
    // nothing, as the first k is already below the limit.
    for (int k = static_cast<int>(std::ceil(a)) - 1; k >= std::ceil(b); --k) {
      cells.push_back(cellAt(k));
    }
  }
  return cells;
}

std::vector<Cell> BucketTargets(const LevelPlayerData& level, Cell start) {
  std::vector<Cell> targets;
  for (const TilePlayerData& tile : level.Tiles()) {
    const Cell offset = tile.Position - start;
    // Keeps the up to eight tiles that touch the start by side or corner. An offset of (1, -1)
    // stays, (2, 0) goes. Locked or marked state is not looked at.
    if (offset == Cell{0, 0} || std::abs(offset.x) > 1 || std::abs(offset.y) > 1) continue;
    targets.push_back(tile.Position);
  }
  return targets;
}

}  // namespace mm::flood
