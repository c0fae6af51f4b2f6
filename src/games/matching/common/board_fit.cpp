/*
 * Fits a board between lines by changing only its shift and scale. The extreme pieces are found
 * once, at construction, and their edges are worked out afresh from the current placement, so each
 * step builds on the ones before it.
 */
#include "games/matching/common/board_fit.h"

#include <algorithm>

namespace mm::matching {

BoardFitter::BoardFitter(std::span<const Vec2> places, std::span<const Vec2> chooseBy,
                         PieceEdges edges, FitLines lines, PlacedBoard board)
    : _places(places), _edges(edges), _lines(lines), _most(FindExtremes(chooseBy)), _board(board) {}

BoardFitter::Extremes BoardFitter::FindExtremes(std::span<const Vec2> pieces) {
  Extremes most;
  for (int i = 1; i < std::ssize(pieces); ++i) {
    if (pieces[i].x < pieces[most.left].x) most.left = i;
    if (pieces[i].x > pieces[most.right].x) most.right = i;
    if (pieces[i].y > pieces[most.top].y) most.top = i;
    if (pieces[i].y < pieces[most.bottom].y) most.bottom = i;
  }
  return most;
}

void BoardFitter::Centre() {
  const float across = _lines.middleX - (At(_most.left).x + At(_most.right).x) / 2;
  const float up = (_lines.top + _lines.bottom) / 2 - (TopEdge() + BottomEdge()) / 2;
  // The placement multiplies the shift by the scale, so the distance on the screen is divided by
  // it here: at scale 0.5, a move of 10 adds 20 to the shift.
  _board.shift += Vec2(across, up) / _board.scale;
}

void BoardFitter::Shrink(float amount) {
  if (amount > 0) _board.scale = std::max(_board.scale - amount, kSmallestScale);
}

float BoardFitter::PastLeft(float rate, float most) const {
  const float overflow = _lines.left - LeftEdge();
  return overflow > 0 ? std::min(overflow * rate, most) : 0;
}

float BoardFitter::PastTop(float rate) const {
  const float overflow = TopEdge() - _lines.top;
  return overflow > 0 ? overflow * rate : 0;
}

}  // namespace mm::matching
