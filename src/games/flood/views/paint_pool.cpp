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

// Where a sample falls between two neighbouring cells of one axis, and how far towards the second.
struct Tap {
  int from = 0;
  int to = 0;
  float share = 0;
};

Tap TapAt(float at, int count) {
  at = std::clamp(at, 0.f, count - 1.f);
  const int from = static_cast<int>(at);
  return {from, std::min(from + 1, count - 1), at - from};
}

// The cell whose quad of four holds a sample.
int QuadAt(float at, int count) {
  return std::clamp(static_cast<int>(std::floor(at)), 0, count - 1);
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
  // The value between cell centres, from the two taps of each axis.
  const auto sample = [&](const Tap& x, const Tap& y) {
    return (at(x.from, y.from) * (1 - x.share) + at(x.to, y.from) * x.share) * (1 - y.share) +
           (at(x.from, y.to) * (1 - x.share) + at(x.to, y.to) * x.share) * y.share;
  };
  // What the four cells round each point between them show: most of a board shows no paint, and
  // most of a shape is painted through, with no edge and no gloss near.
  enum Quad : char { Clear, Mixed, Full };
  std::vector<Quad> quads(values.size());
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const int x1 = std::min(x + 1, size.x - 1);
      const int y1 = std::min(y + 1, size.y - 1);
      const auto [low, high] = std::minmax({at(x, y), at(x1, y), at(x, y1), at(x1, y1)});
      quads[x * size.y + y] = high <= kEdgeFrom ? Clear : low >= kFull ? Full : Mixed;
    }
  }
  const float perCell = 1.f / static_cast<float>(pixelsPerCell);
  // Every row of pixels samples the same columns of cells, so their taps are found once.
  std::vector<Tap> columnTaps(width);
  std::vector<int> columnQuads(width);
  for (int column = 0; column < width; ++column) {
    const float cx = (column + 0.5f) * perCell - 0.5f;
    columnTaps[column] = TapAt(cx, size.x);
    columnQuads[column] = QuadAt(cx, size.x) * size.y;
  }
  const std::array<std::uint8_t, 4> solid{Byte(color.r), Byte(color.g), Byte(color.b),
                                          Byte(color.a)};
  for (int row = 0; row < height; ++row) {
    // Rows run from the top; cells from the bottom. Pixel centres lie between cell centres.
    const float cy = (height - row - 0.5f) * perCell - 0.5f;
    const Tap here = TapAt(cy, size.y);
    const Tap above = TapAt(cy + kGlossReach, size.y);
    const int quadRow = QuadAt(cy, size.y);
    const int quadRowAbove = QuadAt(cy + kGlossReach, size.y);
    std::uint8_t* pixel = &rgba[static_cast<size_t>(row) * width * 4];
    for (int column = 0; column < width; ++column, pixel += 4) {
      const Tap& x = columnTaps[column];
      const int quadColumn = columnQuads[column];
      const Quad quad = quads[quadColumn + quadRow];
      if (quad == Clear) continue;
      // Painted through, here and as far above as the gloss looks.
      if (quad == Full && quads[quadColumn + quadRowAbove] == Full) {
        std::copy(solid.begin(), solid.end(), pixel);
        continue;
      }
      const float value = sample(x, here);
      const float alpha = Smoothstep(kEdgeFrom, kEdgeTo, value);
      if (alpha <= 0) continue;
      const float inner = Smoothstep(kRimFrom, kRimTo, value);
      const float shine =
          kGlossStrength * inner * Smoothstep(0, kGlossFall, value - sample(x, above));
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
