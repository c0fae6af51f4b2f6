#include "games/connect_dots/views/chain_view.h"

#include <vector>

#include "engine/draw/shapes.h"

namespace mm::connect_dots {
namespace {

// As thick as the line pictures of the links, so that the band reads as the next link.
constexpr float kGlowWidth = 60;
constexpr float kEdgeWidth = 46;
constexpr float kBandWidth = 38;
constexpr float kShineWidth = 14;
constexpr float kGlowAlpha = 0.35f;
constexpr float kShineAlpha = 0.7f;
// The edge is the colour gone toward the night of the board.
constexpr Color kEdgeShade = Color::Hex(0x14052E);
constexpr float kEdgeDepth = 0.45f;

}  // namespace

void ChainView::Build() {
  _glow = Add<Line>(kGlowWidth);
  _edge = Add<Line>(kEdgeWidth);
  _band = Add<Line>(kBandWidth);
  _shine = Add<Line>(kShineWidth, kWhite.WithAlpha(kShineAlpha));
}

void ChainView::Show(std::optional<Vec2> head, std::optional<Vec2> finger, Color color) {
  const std::vector<Vec2> points =
      head && finger ? std::vector{*head, *finger} : std::vector<Vec2>();
  for (const Ref<Line>& line : {_glow, _edge, _band, _shine}) {
    line->SetPoints(points);
  }
  _glow->SetColor(color.WithAlpha(kGlowAlpha));
  _edge->SetColor(Lerp(color, kEdgeShade, kEdgeDepth));
  _band->SetColor(color);
}

}  // namespace mm::connect_dots
