#include "games/flood/views/paint_pool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mm::flood {
namespace {

// The paint's edge, as a cell value: it fades in just below one half, so the edge is smooth.
constexpr float kEdgeFrom = 0.42f;
constexpr float kEdgeTo = 0.5f;
// The rim runs from the edge to where the value reaches this.
constexpr float kRimFrom = 0.58f;
constexpr float kRimTo = 0.7f;
// The gloss lies where the paint ends a little above: how far above, in cells, how strong it is,
// and over what fall of the value it comes in.
constexpr float kGlossReach = 0.6f;
constexpr float kGlossStrength = 0.55f;
constexpr float kGlossFall = 0.5f;

float Smoothstep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::uint8_t Byte(float unit) { return static_cast<std::uint8_t>(unit * 255 + 0.5f); }

// A painted cell is at 1; a little below still counts, for the sums of interpolation.
constexpr float kFull = 0.999f;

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
  // The value between cell centres; cell coordinates from the bottom left.
  const auto sample = [&](float cx, float cy) {
    cx = std::clamp(cx, 0.f, size.x - 1.f);
    cy = std::clamp(cy, 0.f, size.y - 1.f);
    const int x0 = static_cast<int>(cx);
    const int y0 = static_cast<int>(cy);
    const int x1 = std::min(x0 + 1, size.x - 1);
    const int y1 = std::min(y0 + 1, size.y - 1);
    const float fx = cx - x0;
    const float fy = cy - y0;
    const auto at = [&](int x, int y) { return values[x * size.y + y]; };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
           (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
  };
  // What the four cells round each point between them show: most of a board shows no paint, and
  // most of a shape is painted through, with no edge and no gloss near.
  enum Quad : char { Clear, Mixed, Full };
  std::vector<Quad> quads(values.size());
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const int x1 = std::min(x + 1, size.x - 1);
      const int y1 = std::min(y + 1, size.y - 1);
      const auto [low, high] = std::minmax({values[x * size.y + y], values[x1 * size.y + y],
                                            values[x * size.y + y1], values[x1 * size.y + y1]});
      quads[x * size.y + y] = high <= kEdgeFrom ? Clear : low >= kFull ? Full : Mixed;
    }
  }
  const auto quadAt = [&](float cx, float cy) {
    const int x = std::clamp(static_cast<int>(std::floor(cx)), 0, size.x - 1);
    const int y = std::clamp(static_cast<int>(std::floor(cy)), 0, size.y - 1);
    return quads[x * size.y + y];
  };
  const std::array<std::uint8_t, 4> solid{Byte(color.r), Byte(color.g), Byte(color.b),
                                          Byte(color.a)};
  const float perCell = 1.f / static_cast<float>(pixelsPerCell);
  for (int row = 0; row < height; ++row) {
    // Rows run from the top; cells from the bottom. Pixel centres lie between cell centres.
    const float cy = (height - row - 0.5f) * perCell - 0.5f;
    std::uint8_t* pixel = &rgba[static_cast<size_t>(row) * width * 4];
    for (int column = 0; column < width; ++column, pixel += 4) {
      const float cx = (column + 0.5f) * perCell - 0.5f;
      const Quad quad = quadAt(cx, cy);
      if (quad == Clear) continue;
      // Painted through, here and as far above as the gloss looks.
      if (quad == Full && quadAt(cx, cy + kGlossReach) == Full) {
        std::copy(solid.begin(), solid.end(), pixel);
        continue;
      }
      const float value = sample(cx, cy);
      const float alpha = Smoothstep(kEdgeFrom, kEdgeTo, value);
      if (alpha <= 0) continue;
      const float inner = Smoothstep(kRimFrom, kRimTo, value);
      const float shine =
          kGlossStrength * inner * Smoothstep(0, kGlossFall, value - sample(cx, cy + kGlossReach));
      const auto channel = [&](float c, float r, float g) {
        const float base = r + (c - r) * inner;
        return Byte(base + (g - base) * shine);
      };
      pixel[0] = channel(color.r, rim.r, gloss.r);
      pixel[1] = channel(color.g, rim.g, gloss.g);
      pixel[2] = channel(color.b, rim.b, gloss.b);
      pixel[3] = Byte(alpha * color.a);
    }
  }
  return rgba;
}

}  // namespace mm::flood
