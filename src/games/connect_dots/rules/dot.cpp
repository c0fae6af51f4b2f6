#include "games/connect_dots/rules/dot.h"

namespace mm::connect_dots {

void Dot::SetMatchIndex(EnumTileType type) {
  match_index = type;
  if (type == EnumTileType::Multicolor) isMulticolor = true;
}

void Dot::Disconnect() {
  if (isMulticolor) TurnTileIntoMultiColor();
  currentState = false;
  isMultiLink = false;
}

void Dot::Reuse(EnumTileType type) {
  DotView* const ownView = view;
  *this = Dot();
  view = ownView;
  SetMatchIndex(type);
}

Cells CellsOf(const Dots& dots) {
  Cells cells;
  for (const Dot* dot : dots) {
    cells.push_back(dot->location_on_map);
  }
  return cells;
}

}  // namespace mm::connect_dots
