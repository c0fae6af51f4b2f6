#include "games/matching/tile_match/views/board_on_screen.h"

#include <algorithm>

#include "games/matching/common/layered_layout.h"
#include "games/matching/tile_match/views/tile_art.h"

namespace mm::tile_match {
namespace {

// Half a tile's face and edge, in board units.
constexpr Vec2 kHalfTile{0.55f, 0.6f};

// The tiles' outline on the table, with the lift of their layers, in board units.
Rect Extent(const std::vector<matching::Vec3>& positions) {
  Rect extent{Vec2(1e9f), Vec2(-1e9f)};
  for (const matching::Vec3& p : positions) {
    const Vec2 at = BoardOnScreen::Seen(p);
    extent.min = glm::min(extent.min, at - kHalfTile);
    extent.max = glm::max(extent.max, at + kHalfTile);
  }
  if (positions.empty()) return {};
  return extent;
}

}  // namespace

Vec2 BoardOnScreen::Seen(matching::Vec3 position) {
  const float layers = position.y / matching::LayoutPitch{}.layer;
  return {position.x, position.z + layers * kLayerLift / kTileSide};
}

Vec2 BoardOnScreen::ToCanvas(matching::Vec3 position) const {
  return origin + Seen(position) * kTileSide * scale;
}

Vec2 BoardOnScreen::ToTable(Vec2 point) const { return (point - origin) / (kTileSide * scale); }

Rect BoardOnScreen::Frame(const std::vector<matching::Vec3>& positions, float margin) const {
  const Rect extent = Extent(positions);
  return Rect{origin + extent.min * kTileSide * scale, origin + extent.max * kTileSide * scale}
      .Grown(margin * scale);
}

}  // namespace mm::tile_match
