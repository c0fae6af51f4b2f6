#pragma once

#include <vector>

#include "games/connect_dots/rules/board.h"

// Questions about neighbours on the grid.
namespace mm::connect_dots::TileSensor {

// How many of the listed cells lie beside one camera or gift box.
struct TouchCount {
  int count = 0;
  Cell cell;

  bool operator==(const TouchCount&) const = default;
};

bool SingleTouch(Cell origin, Cell target);

// The pinatas that are the lowest dot of their column and do not rest on a gift box.
Cells LastRowPinata(const Board& board);

// The eight neighbours that hold a dot, then the origin if it holds one. The other neighbours on
// the board go to `SpecialTiles`.
Cells Surrounding(const Board& board, Cell origin, Cells* SpecialTiles = nullptr);

// In the order in which the cameras or boxes were first met.
std::vector<TouchCount> CameraTouchCountList(const Board& board, const Cells& selected);
// A cell that a whole ring of boxes encloses touches that ring instead of its neighbours.
std::vector<TouchCount> GiftBoxTouchCountList(const Board& board, const Cells& selected);

// True when the looping part of the chain has a dot in each diagonal quadrant around the cell.
bool IsTileInsideClosedForm(Cell cell, const Dots& chain);

}  // namespace mm::connect_dots::TileSensor
