#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "games/connect_dots/rules/dot.h"

namespace mm::connect_dots {

// One cell of the grid.
struct DotData {
  Dot* dotObject = nullptr;
  // Camera or GiftBox where one stands. Such a cell holds no dot: see Board::FixtureAt.
  std::optional<EnumTileType> TileType;
  // Holes, cameras and gift boxes are never filled; dots fall past them.
  bool excluded = false;
};

// The grid and the tiles on it. The board owns its tiles, whose addresses hold until it is rebuilt.
class Board {
 public:
  Board() = default;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Starts again with an empty grid.
  void create_board(int columns, int rows);
  Dot& AddDot(Cell cell, EnumTileType type);
  // Fixes a tile to its cell as a camera or a gift box.
  void MakeFixture(Dot& dot, EnumTileType type);
  // Frees an opened box's cell and keeps its tile for the next refill.
  void RemoveGiftBox(Dot& box);
  void Place(Dot& dot, Cell cell);
  void Empty(Cell cell) { At(cell).dotObject = nullptr; }

  int Columns() const { return static_cast<int>(level_map.size()); }
  int Rows() const { return level_map.empty() ? 0 : static_cast<int>(level_map[0].size()); }
  bool Contains(Cell cell) const;
  DotData& At(Cell cell) { return level_map[cell.x][cell.y]; }
  const DotData& At(Cell cell) const { return level_map[cell.x][cell.y]; }

  // These accept cells off the board, where there is nothing.
  Dot* DotAt(Cell cell) const;
  Dot* FixtureAt(Cell cell) const;
  Dot* TileAt(Cell cell) const;
  bool HasFixture(Cell cell, EnumTileType type) const;
  bool Holds(const Dot& dot) const { return DotAt(dot.location_on_map) == &dot; }

  // In grid order: column by column from the left, each from the bottom.
  Cells AllCells() const;
  Dots AllDots() const;
  Dots DotsAt(const Cells& cells) const;
  // Every tile, on the board or waiting to come back.
  std::deque<Dot>& Tiles() { return _tiles; }

  Dots CameraList;
  Dots GiftList;
  Dots OldGiftsList;

 private:
  std::vector<std::vector<DotData>> level_map;
  std::deque<Dot> _tiles;
};

}  // namespace mm::connect_dots
