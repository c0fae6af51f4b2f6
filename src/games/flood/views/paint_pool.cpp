#include "games/flood/views/paint_pool.h"

#include <algorithm>
#include <cmath>

namespace mm::flood {
namespace {

// The paint's edge, as a cell value: it fades in just below one half, so the edge is smooth.
constexpr float kEdgeFrom = 0.42f;
constexpr float kEdgeTo = 0.5f;
// The rim runs from the edge to where the value reaches this.
constexpr float kRimFrom = 0.58f;
constexpr float kRimTo = 0.7f;

float Smoothstep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>(std::lround(unit * 255)); }

// The cells' values with the outside at 0, column by column as the grid keeps them.
std::vector<float> Values(const ShapeCells& cells) {
  const Cell size = cells.Size();
  std::vector<float> values(static_cast<size_t>(size.x) * size.y);
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      values[x * size.y + y] = std::max(cells.At({x, y}).Value, 0.f);
    }
  }
  return values;
}

}  // namespace

std::vector<std::uint8_t> PaintPool::Paint(const ShapeCells& cells, int pixelsPerCell) const {
  const Cell size = cells.Size();
  const int width = size.x * pixelsPerCell;
  const int height = size.y * pixelsPerCell;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  if (size.x < 1 || size.y < 1) return rgba;
  const std::vector<float> values = Values(cells);
  const auto at = [&](int x, int y) { return values[x * size.y + y]; };
  const float perCell = 1.f / static_cast<float>(pixelsPerCell);
  for (int row = 0; row < height; ++row) {
    // Rows run from the top; cells from the bottom. Pixel centres lie between cell centres.
    const float cy = std::clamp((height - row - 0.5f) * perCell - 0.5f, 0.f, size.y - 1.f);
    const int y0 = static_cast<int>(cy);
    const int y1 = std::min(y0 + 1, size.y - 1);
    const float fy = cy - y0;
    std::uint8_t* pixel = &rgba[static_cast<size_t>(row) * width * 4];
    for (int column = 0; column < width; ++column, pixel += 4) {
      const float cx = std::clamp((column + 0.5f) * perCell - 0.5f, 0.f, size.x - 1.f);
      const int x0 = static_cast<int>(cx);
      const int x1 = std::min(x0 + 1, size.x - 1);
      const float fx = cx - x0;
      const float value = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                          (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
      const float alpha = Smoothstep(kEdgeFrom, kEdgeTo, value);
      if (alpha <= 0) continue;
      const float inner = Smoothstep(kRimFrom, kRimTo, value);
      pixel[0] = Byte(rim.r + (color.r - rim.r) * inner);
      pixel[1] = Byte(rim.g + (color.g - rim.g) * inner);
      pixel[2] = Byte(rim.b + (color.b - rim.b) * inner);
      pixel[3] = Byte(alpha * color.a);
    }
  }
  return rgba;
}

}  // namespace mm::flood
