/*
 * Holds what a dot knows about its own links and colour. The chain calls setConnected as it grows,
 * shrinks or ends, and gets back the animation state to show, or nothing when the look stays the
 * same.
 */
#include "games/connect_dots/rules/dot.h"

namespace mm::connect_dots {
namespace {

using enum ConnectedDirectionEnum;

// Cells are whole, so a neighbour always lies more than the half cell away that makes a side.
std::optional<LinkSide> SideToward(Cell from, Cell to) {
  const Cell offset = to - from;
  // Horizontal offsets are tested first, so (-1, 1) counts as Left. Equal cells have no side.
  if (offset.x < 0) return LinkSide::Left;
  if (offset.x > 0) return LinkSide::Right;
  if (offset.y > 0) return LinkSide::Top;
  if (offset.y < 0) return LinkSide::Bottom;
  return std::nullopt;
}

}  // namespace

void Dot::SetMatchIndex(EnumTileType type) {
  match_index = type;
  // Never sets the flag back to false, which is how a dot that borrows a colour stays multicolour.
  if (type == EnumTileType::Multicolor) isMulticolor = true;
}

std::optional<std::string_view> Dot::setConnected(bool setTo, const Dot* previous, bool playAnim,
                                                  bool isSquare) {
  if (isMulticolor) TurnTileIntoMultiColor();
  if (!setTo) Connection = Empty;
  if (setTo == currentState) {
    isSelected = true;
    // A dot already in the chain goes on only for a loop, whose closing link is added or taken off
    // below.
    if (!isSquare) return std::nullopt;
  }
  currentState = setTo;

  std::optional<std::string_view> state;
  if (!setTo) {
    if (playAnim) state = "dot_unselected";
    isSelected = false;
  } else if (!previous) {
    // Without a previous dot one link goes. If none is left, the plain selected look returns.
    Connection = WithOneLinkLess(Connection);
    state = Connection == Empty ? "dot_selected" : NameOf(Connection);
    isSelected = true;
  } else if (const auto side = SideToward(location_on_map, previous->location_on_map)) {
    Connection = WithLink(Connection, *side);
    state = NameOf(Connection);
  } else {
    state = "dot_selected";
  }
  isMultiLink = !IsSingleLink(Connection);
  PrevConnection = Connection;
  return state;
}

void Dot::Reuse(EnumTileType type) {
  *this = Dot();
  // The reset has cleared location_on_map too, so the dot must be placed again.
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
