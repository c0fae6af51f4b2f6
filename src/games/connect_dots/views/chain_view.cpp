#include "games/connect_dots/views/chain_view.h"

#include "engine/draw/shapes.h"

namespace mm::connect_dots {

void ChainView::Build() {
  _band = Add<Line>(24);
  _glow = Add<Line>(76);
  _link = Add<Line>(50);
  _shine = Add<Line>(20, kWhite.WithAlpha(0.85f));
}

void ChainView::Show(const std::vector<Vec2>& links, std::optional<Vec2> finger, Color color) {
  const bool stretches = finger && !links.empty();
  _band->SetPoints(stretches ? std::vector{links.back(), *finger} : std::vector<Vec2>());
  for (const Ref<Line>& line : {_glow, _link, _shine}) {
    line->SetPoints(links);
  }
  _band->SetColor(color);
  _glow->SetColor(color.WithAlpha(0.3f));
  _link->SetColor(color);
}

}  // namespace mm::connect_dots
