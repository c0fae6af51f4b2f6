#include "games/block_placement/views/board_view.h"

#include <fmt/format.h>

#include "games/block_placement/views/block_cell.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

constexpr float kShade1Alpha = 0.5f;
constexpr float kShade2Alpha = 0.2f;
constexpr float kFrameOutside = 28;

}  // namespace

void BoardView::Build() {
  const float side = geometry.GetGridSize() + kFrameOutside;
  _border = kit::Picture(*this, "block_placement/border", {.width = side, .height = side});
  _boosterBorder = kit::Picture(*this, "block_placement/border_lit",
                                {.width = side, .height = side, .active = false});
  Node& cells = kit::Group(*this, {.name = "Cells"});
  for (int row = 0; row < geometry.side; ++row) {
    for (int column = 0; column < geometry.side; ++column) {
      const float alpha = geometry.IsAlternateSubGrid(row, column) ? kShade1Alpha : kShade2Alpha;
      auto& cell = Placed(cells.Add<BlockCell>(geometry.blockSize, alpha),
                          {.name = fmt::format("block-{}{}", row, column),
                           .at = geometry.CellCentre({column, row})});
      _cells.emplace_back(cell);
    }
  }
}

std::optional<Cell> BoardView::CellUnder(Vec2 globalPoint) const {
  return geometry.CellAt(ToLocal(globalPoint));
}

void BoardView::ShowBoosterBorder(bool on) {
  _border->SetActive(!on);
  _boosterBorder->SetActive(on);
}

Rect BoardView::Framed() const {
  const float half = (geometry.GetGridSize() + kFrameOutside) / 2;
  return {Vec2(-half), Vec2(half)};
}

}  // namespace mm::block_placement
