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
  const float layerHeight = matching::LayoutPitch{}.layer;
  Rect extent{Vec2(1e9f), Vec2(-1e9f)};
  for (const matching::Vec3& p : positions) {
    const Vec2 at{p.x, p.z + p.y / layerHeight * BoardOnScreen::kLayerLift / kTileSide};
    extent.min = glm::min(extent.min, at - kHalfTile);
    extent.max = glm::max(extent.max, at + kHalfTile);
  }
  if (positions.empty()) return {};
  return extent;
}

}  // namespace

Vec2 BoardOnScreen::ToCanvas(matching::Vec3 position) const {
  const float layers = position.y / matching::LayoutPitch{}.layer;
  return origin + (Vec2(position.x, position.z) * kTileSide + Vec2(0, layers * kLayerLift)) * scale;
}

Vec2 BoardOnScreen::ToTable(Vec2 point) const { return (point - origin) / (kTileSide * scale); }

BoardOnScreen BoardOnScreen::Fit(const std::vector<matching::Vec3>& positions, const Rect& area,
                                 float maxScale) {
  const Rect extent = Extent(positions);
  const Vec2 size = glm::max(extent.Size() * kTileSide, Vec2(1));
  const Vec2 room = area.Size();
  const float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
  return {.origin = area.Center() - extent.Center() * kTileSide * scale, .scale = scale};
}

Rect BoardOnScreen::Frame(const std::vector<matching::Vec3>& positions, float margin) const {
  const Rect extent = Extent(positions);
  return Rect{origin + extent.min * kTileSide * scale, origin + extent.max * kTileSide * scale}
      .Grown(margin * scale);
}

}  // namespace mm::tile_match
