#pragma once

#include <optional>
#include <vector>

#include "games/flood/scene_authored/levels/level_data.h"

namespace mm::flood::scene_authored {

// A tile's bomb: the counter that falls with each move, and the one that a play-on restores.
struct BombCounter {
  static constexpr int kNone = -1;

  int amount = kNone;
  int start = kNone;

  bool IsLive() const { return amount > 0; }
};

struct Tile {
  // The colour: the place of its sprite in the list of colour sprites.
  int tileIndex = 0;
  bool marked = false;
  // An inactive tile neither joins the shape nor counts for the win. Every tile that a level file
  // builds is active, and none is a lock.
  bool active = true;
  // A lock tile, and the next tile of its chain: taking a lock in activates the first tile down
  // the chain that is no lock.
  bool tileLock = false;
  std::optional<Cell> lockObject;
  BombCounter bomb;
  // The cell of the level's drawing that it was painted on, row 0 at the bottom.
  Cell spawnPosition;
};

// The cells of one stage. A cell is (column from the left, row from the top); a hole holds no
// tile.
class Board {
 public:
  // Reads the painted cells of a sound template, shrunk to the cells it paints.
  static Board FromTemplate(const LevelTemplate& level);

  Cell Size() const;
  // On the board and not a hole.
  bool HasTile(Cell cell) const;
  Tile& At(Cell cell) { return *_columns[cell.x][cell.y]; }
  const Tile& At(Cell cell) const { return *_columns[cell.x][cell.y]; }
  // Every tile, columns from the left and each from the top.
  std::vector<Cell> ColumnOrder() const;
  // Every tile, rows from the top and each from the left.
  std::vector<Cell> RowOrder() const;
  // The colours of the palette, in the order that the reading first met them.
  const std::vector<int>& Palette() const { return _palette; }

  // The colour of each cell, holes as -1, in the order of the columns.
  using Snapshot = std::vector<std::vector<int>>;
  static constexpr int kHoleColor = -1;
  Snapshot Colors() const;

 private:
  std::vector<std::vector<std::optional<Tile>>> _columns;
  std::vector<int> _palette;
};

}  // namespace mm::flood::scene_authored
