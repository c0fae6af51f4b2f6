#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "games/flood/board/shape_cells.h"

namespace mm::flood {

// Draws a shape's fine grid as a smooth pool of paint: the cells' values are sampled between their
// centres, and where they pass one half the paint shows, with a darker rim along its edge and a
// gloss along its upper edges. The
// picture has `pixelsPerCell` pixels a cell each way, top row first, four bytes a pixel (red,
// green, blue and straight alpha).
struct PaintPool {
  static constexpr int kPixelsPerCell = 3;

  Color color;
  Color rim;
  Color gloss;

  std::vector<std::uint8_t> Paint(const ShapeCells& cells,
                                  int pixelsPerCell = kPixelsPerCell) const;
};

}  // namespace mm::flood
