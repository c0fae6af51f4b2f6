#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "hosting/features/cell.h"

namespace mm::flood {

// The fine grid from which the player's shape is drawn as one pool of paint. Each tile owns a
// block of 2Q + 1 cells a side around its centre cell, neighbours share their edge cells and a
// margin of one cell runs round the board. A flood seeds cells at the tiles that joined and
// spreads from them each frame until the whole shape is painted.
class ShapeCells {
 public:
  struct ShapeDataType {
    // -1 outside the shape, 0 not yet painted, up to 1 painted.
    float Value = -1;
    // Paint spreads only between cells of one index.
    int Index = 0;
  };
  // Which of a tile's sides and corners have tiles of the shape beside them.
  using IsMarked = std::function<bool(Cell)>;

  static constexpr float MinDrop = 0.01f;
  static constexpr int kWildcardIndex = -666;
  static constexpr int kDefaultQuality = 2;

  ShapeCells(Cell boardSize, int quality, IsMarked isMarked);

  Cell Size() const { return _size; }
  const ShapeDataType& At(Cell cell) const { return _cells[cell.x * _size.y + cell.y]; }
  Cell ConvertBoardCoordsToShapeCoords(Cell board) const;

  // Builds the grid for the shape: painted at once, or empty with seeds at the added tiles and
  // at the first tile of every part of the shape that gained none.
  void Setup(const std::vector<Cell>& shape, const std::vector<Cell>& added, bool withoutFlooding);
  // Tiles that a portal or a painter brings in flood from the first of them, apart from the rest.
  void AppendShapeDataIndex(const std::vector<Cell>& tiles);
  void AppendShapeDataValue(const std::vector<Cell>& tiles);
  // Tiles that left the shape; their marked neighbours flood on if they were cut off.
  void DetachShapeDataIndex(const std::vector<Cell>& tiles);

  // One frame of spreading; false once nothing grows.
  bool Spread(float seconds, float speed, float fill, float step);
  // One RGBA pixel a cell, row by row from the bottom: (value, value, index / 4, opaque).
  std::vector<uint8_t> Pixels() const;

  // Counts the changes, so that what draws the cells redraws only the cells that changed since.
  int Version() const { return _version; }
  struct Span {
    // Rows from the bottom, columns from the left, both ends included; none when `last` is below
    // `first`.
    int first = 0, last = -1;
    bool IsEmpty() const { return last < first; }
  };
  Span RowsChangedSince(int version) const;
  // Of one row: a spreading flood changes a thin front, which may run across the whole board.
  Span ColumnsChangedSince(int version, int row) const;

 private:
  struct Block {
    int left, right, bottom, top;
  };

  ShapeDataType& Mutable(Cell cell) { return _cells[cell.x * _size.y + cell.y]; }
  Block FullBlock(Cell tile) const;
  Block InsetBlock(Cell tile) const;
  void FillInset(Cell tile, float value);
  void Notch(Cell tile);
  std::map<Cell, int> Groups(const std::vector<Cell>& shape) const;
  void ChangedAll();
  void FindLive();

  Cell _boardSize;
  int _quality;
  IsMarked _isMarked;
  Cell _size;
  std::vector<ShapeDataType> _cells;
  int _appendIndex = 0;
  std::vector<Cell> _sources;
  // The cells that may still grow, by index, and those that grow in a frame, with how much; kept
  // from frame to frame. Every change to the shape finds the first again.
  std::vector<int> _live;
  bool _isLiveStale = true;
  std::vector<std::pair<int, float>> _growing;
  int _version = 0;
  // The version in which each cell last changed, as `_cells` holds them, and each row.
  std::vector<int> _cellVersions, _rowVersions;
};

}  // namespace mm::flood
