#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "games/merge_shooter/rules/numbers.h"

namespace mm::merge_shooter {

// A square of the board: the column from the left and the row from the top. Shots come up from
// below, and gaps close upwards, towards row 0.
struct Square {
  int column = 0;
  int row = 0;

  auto operator<=>(const Square&) const = default;
};

enum class TileType {
  Basic = 0,
  Camera = 13,
  RocketHorizontal = 14,
  RocketVertical = 15,
  RocketAll = 16
};

struct Tile {
  // Stays with the tile while it moves, so that views can follow it.
  int id = 0;
  int number = 0;
  TileType type = TileType::Basic;
  // Frames that a camera still takes, and whether it still takes them.
  int framesToCollect = 0;
  bool cameraActive = true;
  // The tile has just landed, risen or been hit, so a merge check starts from it.
  bool moved = false;
  // How far the number grew since the goals last looked: 1 for a doubling, 2 for more.
  int growth = 0;

  bool IsCamera() const { return type == TileType::Camera; }
  bool IsRocket() const { return type >= TileType::RocketHorizontal; }
  bool IsJoker() const { return number == kJoker; }
  // Takes a new number, counting how far it grew.
  void Grow(int newNumber);
};

struct Slot {
  bool exists = false;
  int glass = 0;
  bool curtain = false;
  std::optional<Tile> tile;
};

// A tile that closing the gaps moved up its column.
struct Rise {
  int id = 0;
  Square from;
  Square to;
};

// The cells of a level and the tiles in them.
class Board {
 public:
  Board(int columns, int rows) : _slots(columns, std::vector<Slot>(rows)) {}

  int Columns() const { return static_cast<int>(_slots.size()); }
  int Rows() const { return _slots.empty() ? 0 : static_cast<int>(_slots.front().size()); }
  bool IsOnBoard(Square square) const;
  bool HasCell(Square square) const { return IsOnBoard(square) && At(square).exists; }
  Slot& At(Square square) { return _slots[square.column][square.row]; }
  const Slot& At(Square square) const { return _slots[square.column][square.row]; }
  Tile* TileAt(Square square);
  const Tile* TileAt(Square square) const;
  std::optional<Square> Find(int tileId) const;
  // Every square that holds a tile, in board order: rows from the top, each from the left.
  std::vector<Square> TilePlaces() const;

  // Where a shot up the column stops, under its lowest tile; nothing for a full column.
  std::optional<int> LandingRow(int column) const;
  // The column's lowest tile.
  std::optional<Square> LowestTile(int column) const;
  // The touching tiles, above, below, left and right.
  std::vector<Square> Neighbours(Square square) const;
  bool IsCovered(Square square) const { return At(square).glass > 0; }

  // Moves every tile up its column into the highest empty cell that it can reach.
  std::vector<Rise> CloseGaps();
  // The tiles of the lowest row that holds one span every column.
  bool IsLowestRowFull() const;

 private:
  std::vector<std::vector<Slot>> _slots;
};

}  // namespace mm::merge_shooter
