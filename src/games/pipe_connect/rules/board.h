#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "games/pipe_connect/levels/level_data.h"

namespace mm::pipe_connect {

// Cells in the order in which a pipe or a route passes them.
using Cells = std::vector<Cell>;

// What never changes during a level: its cells, its pairs of holes and their stored solutions.
// Pairs are numbered from 0. Cell order runs up each column in turn, as `Cell` sorts.
class Board {
 public:
  // The most cells that a stored solution has between its holes.
  static constexpr int kMaxCellsBetweenHoles = 50;

  // The level must be sound.
  explicit Board(const spawnLevel& level);

  // The columns and rows.
  Cell Size() const { return _size; }
  const std::set<Cell>& Tiles() const { return _tiles; }
  bool HasTile(Cell cell) const { return _tiles.contains(cell); }

  int getHolesLength() const { return static_cast<int>(_pairs.size()); }
  // The pair whose hole the cell is.
  std::optional<int> HoleAt(Cell cell) const;
  // In cell order.
  const std::array<Cell, 2>& findMatchingHole(int pair) const { return _pairs[pair].holes; }
  int ColorOf(int pair) const { return _pairs[pair].colorIndex; }
  // The stored solution, from the pair's first hole; empty when there is none.
  const Cells& getPathFromIndex(int pair) const { return _pairs[pair].solution; }

 private:
  struct Pair {
    int colorIndex = 0;
    std::array<Cell, 2> holes;
    Cells solution;
  };

  void placeFromTileMap(const TileGrid<PipeConnect_TileBase>& tileGrid);
  void PlaceSquare(const spawnLevel& level);

  Cell _size;
  std::set<Cell> _tiles;
  std::vector<Pair> _pairs;
};

}  // namespace mm::pipe_connect
