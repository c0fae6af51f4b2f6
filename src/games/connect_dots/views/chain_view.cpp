#include "games/connect_dots/views/chain_view.h"

#include <vector>

#include "engine/draw/shapes.h"

namespace mm::connect_dots {
namespace {

// As thick as the line pictures of the links, so that the band reads as the next link.
constexpr float kGlowWidth = 60;
constexpr float kBandWidth = 38;
constexpr float kShineWidth = 14;
constexpr float kGlowAlpha = 0.35f;
constexpr float kShineAlpha = 0.7f;

}  // namespace

void ChainView::Build() {
  _glow = Add<Line>(kGlowWidth);
  _band = Add<Line>(kBandWidth);
  _shine = Add<Line>(kShineWidth, kWhite.WithAlpha(kShineAlpha));
}

void ChainView::Show(std::optional<Vec2> head, std::optional<Vec2> finger, Color color) {
  const std::vector<Vec2> points =
      head && finger ? std::vector{*head, *finger} : std::vector<Vec2>();
  for (const Ref<Line>& line : {_glow, _band, _shine}) {
    line->SetPoints(points);
  }
  _glow->SetColor(color.WithAlpha(kGlowAlpha));
  _band->SetColor(color);
}

}  // namespace mm::connect_dots
