#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "games/flood/board/shape_cells.h"

namespace mm::flood {

// Draws a shape's fine grid as a smooth pool of paint: the cells' values are sampled between their
// centres, and where they pass one half the paint shows, with a darker rim along its edge and a
// gloss along its upper edges. The picture has `pixelsPerCell` pixels a cell each way, top row
// first, four bytes a pixel (red, green, blue and alpha, premultiplied, as the texture takes them).
struct PaintPool {
  static constexpr int kPixelsPerCell = 3;

  Color color;
  Color rim;
  Color gloss;

  std::vector<std::uint8_t> Paint(const ShapeCells& cells,
                                  int pixelsPerCell = kPixelsPerCell) const;
};

// A pool painted a band of rows at a time, so that a large picture can spread its cost over
// frames. It reads the cells when it is made; a flood that spreads then paints again only the part
// that its changed cells show in.
class PoolPainting {
 public:
  // Paints into `storage`, whose memory a picture painted before may lend: a large picture's
  // first touch of new memory costs more than its painting.
  PoolPainting(const PaintPool& pool, const ShapeCells& cells, int pixelsPerCell,
               std::vector<std::uint8_t> storage = {});

  // In pixels.
  Vec2i Size() const { return {_width, _height}; }
  // Paints up to that many more rows, from the top; true once the picture is whole.
  bool PaintRows(int rows);
  bool IsDone() const { return _nextRow >= _height; }
  int PaintedRows() const { return _nextRow; }
  // Reads the cells that changed since that version of theirs again, paints what they show in,
  // and gives the rows of pixels painted: [from, to).
  std::pair<int, int> Repaint(const ShapeCells& cells, int version);
  // The pixels of the rows from `first` up to `last`.
  std::vector<std::uint8_t> Rows(int first, int last) const;
  std::span<const std::uint8_t> RowPixels(int first, int last) const;
  std::vector<std::uint8_t> TakePixels() { return std::move(_rgba); }

 private:
  // Where a sample falls between two neighbouring cells of one axis, and how far towards the
  // second.
  struct Tap {
    int from = 0;
    int to = 0;
    float share = 0;
  };
  // What the four cells round each point between them show: most of a board shows no paint, and
  // most of a shape is painted through, with no edge and no gloss near.
  enum Quad : char { Clear, Mixed, Full };

  static Tap TapAt(float at, int count);
  float ValueAt(int x, int y) const { return _values[x * _cells.y + y]; }
  // The values of one row of samples between two rows of cells, in those columns.
  void BlendRows(const Tap& y, ShapeCells::Span columns, std::vector<float>& row) const;
  static float Sample(const std::vector<float>& row, const Tap& x);
  void ReadValues(const ShapeCells& cells, ShapeCells::Span columns, ShapeCells::Span rows);
  // Of the quads whose lower left cells lie in those columns and rows.
  void FindQuads(ShapeCells::Span columns, ShapeCells::Span rows);
  void FindColumnTaps();
  // Widens what row `row` of pixels paints again to the pixels that a changed span of a row of
  // cells shows in.
  void MarkChanged(ShapeCells::Span columns, int row);
  // Whether the quads of that row under the pixels from `left` up to `right` all show nothing.
  bool IsClear(int quadRow, int left, int right) const;
  // The pixels from `left` up to `right` of one row.
  void PaintRow(int row, int left, int right);
  void PaintRow(int row) { PaintRow(row, 0, _width); }

  PaintPool _pool;
  Cell _cells;
  int _pixelsPerCell;
  int _width, _height;
  // The cells' values with the outside at 0, column by column as the grid keeps them.
  std::vector<float> _values;
  std::vector<Quad> _quads;
  // Every row of pixels samples the same columns of cells, so their taps are found once.
  std::vector<Tap> _columnTaps;
  std::vector<int> _columnQuads;
  // The row being painted and the row that its gloss looks at.
  std::vector<float> _rowHere, _rowAbove;
  std::vector<std::uint8_t> _rgba;
  int _nextRow = 0;
  // For each row of pixels, the columns from `left` up to `right` to paint again.
  std::vector<int> _changedLeft, _changedRight;
  // For each row of cells, the columns that changed since the last repaint.
  std::vector<ShapeCells::Span> _changedColumns;
};

}  // namespace mm::flood
