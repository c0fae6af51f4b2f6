/*
 * Keeps the grid and its tiles in step. Tiles live in _tiles, while cells and the camera and gift
 * lists only point to them. A cell shows either a dot through dotObject or a fixture through
 * TileType, and the lookups rely on that split.
 */
#include "games/connect_dots/rules/board.h"

#include <algorithm>

namespace mm::connect_dots {

void Board::create_board(int columns, int rows) {
  level_map.assign(columns, std::vector<DotData>(rows));
  CameraList.clear();
  GiftList.clear();
  OldGiftsList.clear();
  // Destroys the tiles, so pointers to dots taken before this call no longer hold.
  _tiles.clear();
}

Dot& Board::AddDot(Cell cell, EnumTileType type) {
  // A deque that grows at its end leaves its elements where they are, so earlier Dot pointers stay
  // valid.
  Dot& dot = _tiles.emplace_back();
  dot.SetMatchIndex(type);
  Place(dot, cell);
  return dot;
}

void Board::MakeFixture(Dot& dot, EnumTileType type) {
  dot.SetMatchIndex(type);
  At(dot.location_on_map) = {.dotObject = nullptr, .TileType = type, .excluded = true};
  (type == EnumTileType::Camera ? CameraList : GiftList).push_back(&dot);
}

void Board::RemoveGiftBox(Dot& box) {
  // A default cell is no longer excluded, so dots can fill it.
  At(box.location_on_map) = DotData();
  std::erase(GiftList, &box);
  OldGiftsList.push_back(&box);
}

// Writes only the new cell; the one that the dot came from keeps its pointer until it is emptied
// or overwritten.
void Board::Place(Dot& dot, Cell cell) {
  At(cell).dotObject = &dot;
  dot.location_on_map = cell;
}

bool Board::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < Columns() && cell.y < Rows();
}

Dot* Board::DotAt(Cell cell) const { return Contains(cell) ? At(cell).dotObject : nullptr; }

Dot* Board::FixtureAt(Cell cell) const {
  if (!Contains(cell) || !At(cell).TileType) return nullptr;
  const Dots& fixtures = At(cell).TileType == EnumTileType::Camera ? CameraList : GiftList;
  // MakeFixture sets the cell's type and lists the tile together, so a typed cell has its entry
  // here.
  return *std::ranges::find(fixtures, cell, &Dot::location_on_map);
}

Dot* Board::TileAt(Cell cell) const {
  Dot* dot = DotAt(cell);
  return dot ? dot : FixtureAt(cell);
}

bool Board::HasFixture(Cell cell, EnumTileType type) const {
  return Contains(cell) && At(cell).TileType == type;
}

Cells Board::AllCells() const {
  Cells cells;
  for (int x = 0; x < Columns(); ++x) {
    for (int y = 0; y < Rows(); ++y) {
      cells.push_back({x, y});
    }
  }
  return cells;
}

Dots Board::AllDots() const { return DotsAt(AllCells()); }

Dots Board::DotsAt(const Cells& cells) const {
  Dots dots;
  for (const Cell cell : cells) {
    if (Dot* dot = DotAt(cell)) dots.push_back(dot);
  }
  return dots;
}

}  // namespace mm::connect_dots
