/*
 * Builds the frame and the grid of cells, and translates between cells and points on the screen.
 * Build adds the cells in the order that Index counts on, and geometry supplies the measures for
 * both drawing and hit tests, so the two agree.
 */
#include "games/block_placement/views/board_view.h"

#include <fmt/format.h>

#include "games/block_placement/views/block_cell.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

// The tags of a free cell of either box shade, as the progress record writes them.
constexpr const char* kShade1Tag = "g1";
constexpr const char* kShade2Tag = "g2";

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
  // Rows outside and columns inside, to match Index: with a side of 9, column 2 of row 1 is entry
  // 1 * 9 + 2 = 11.
  for (int row = 0; row < geometry.side; ++row) {
    for (int column = 0; column < geometry.side; ++column) {
      // One flag picks both the alpha and the tag, which keeps the look and the saved shade in
      // step. It takes the row first, whereas a Cell takes the column first.
      const bool alternate = geometry.IsAlternateSubGrid(row, column);
      auto& cell =
          Placed(cells.Add<BlockCell>(geometry.blockSize, alternate ? kShade1Alpha : kShade2Alpha),
                 {.name = fmt::format("block-{}{}", row, column),
                  .at = geometry.CellCentre({column, row})});
      cell.SetDefaultSpriteTag(alternate ? kShade1Tag : kShade2Tag);
      _cells.emplace_back(cell);
    }
  }
}

std::optional<Cell> BoardView::CellUnder(Vec2 globalPoint) const {
  // The geometry measures from the middle of the board, so the point is brought into the board's
  // space first.
  return geometry.CellAt(ToLocal(globalPoint));
}

void BoardView::ShowBoosterBorder(bool on) {
  _border->SetActive(!on);
  _boosterBorder->SetActive(on);
}

Rect BoardView::Framed() const {
  // The same width as the frame in Build: a grid of 700 gives 364 to each side of the middle.
  const float half = (geometry.GetGridSize() + kFrameOutside) / 2;
  return {Vec2(-half), Vec2(half)};
}

}  // namespace mm::block_placement
