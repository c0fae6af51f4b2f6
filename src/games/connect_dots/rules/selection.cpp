/*
 * Works out what one collection removes before the board changes. A drawn chain or a ready list of
 * cells becomes a Selection, and both routes end in the same step, which looks up the firecracker
 * blasts and adds the dots they clear to the chosen cells. That step copies the chosen cells, so
 * the choice must be final before it runs. The board is only read here.
 */
#include "games/connect_dots/rules/selection.h"

#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

void AddBlasts(const Board& board, const Dots& collected, Selection& selection) {
  selection.reaction = getRocketTiles(board, collected);
  selection.now_empty_dots = selection.chosen;
  for (const Dot* dot : selection.reaction.rocketAmount) {
    selection.now_empty_dots.push_back(dot->location_on_map);
  }
}

// In grid order. A multicolour dot of the chain goes with it, whatever index it has borrowed.
Cells UpdateBoardAfterSquareSelection(const Board& board, const Chain& chain, EnumTileType color) {
  Dots dots = board.AllDots();
  std::erase_if(dots, [&](const Dot* dot) { return !dot->Is(color) && !chain.Contains(*dot); });
  return CellsOf(dots);
}

}  // namespace

bool Selection::Encloses(const Dot& tile) const {
  return isSquare && TileSensor::IsTileInsideClosedForm(tile.location_on_map, chain);
}

Selection SelectChain(const Board& board, const Chain& chain) {
  Selection selection;
  selection.chain = chain.selected_dots();
  selection.isSquare = chain.is_selected_square();
  selection.match_index = chain.HandleMultiColorMatching();
  selection.dont_spawn_from_same_index = selection.isSquare;
  // Without a square, both lists are simply the chain's cells.
  selection.chosen = selection.DotList = chain.DotList();
  if (selection.isSquare) {
    selection.chosen = UpdateBoardAfterSquareSelection(board, chain, selection.match_index);
    // The chain's cells stay in front and the rest of the colour follows.
    for (const Cell cell : selection.chosen) {
      AddOnce(selection.DotList, cell);
    }
    selection.dotList2Rockets = CheckForNewFireckrackers(board, chain);
  }
  AddBlasts(board, board.DotsAt(selection.DotList), selection);
  return selection;
}

Selection SelectCells(const Board& board, const Cells& cells) {
  Selection selection;
  // An empty list, or a first cell without a dot, leaves the colour at Yellow.
  if (const Dot* first = cells.empty() ? nullptr : board.DotAt(cells.front())) {
    selection.match_index = first->match_index;
  }
  selection.dont_spawn_from_same_index = true;
  selection.chosen = cells;
  AddBlasts(board, board.DotsAt(cells), selection);
  return selection;
}

}  // namespace mm::connect_dots
