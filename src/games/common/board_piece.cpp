/*
 * Works out which outline parts a cell shows by testing its eight neighbours against the set of
 * board cells. PieceOf settles the four sides first and then each corner on its own through
 * kCorners, whose diagonal steps IsInterior reuses. Nothing is remembered between calls, so a
 * changed board needs its pieces worked out again.
 */
#include "games/common/board_piece.h"

#include <algorithm>
#include <array>

namespace mm {
namespace {

using Part = BoardPiece::EnumDirection;
using enum BoardPiece::EnumDirection;

// In the order of kSideSteps.
constexpr std::array kSides{Top, Bottom, Left, Right};

// The parts that can stand at one corner of a cell.
struct CornerParts {
  Cell diagonal;
  Part horizontalEnd, verticalEnd, corner, externalCorner;
};

constexpr std::array<CornerParts, 4> kCorners{{
    {{-1, 1}, TopLeft, LeftTop, TopLeftCorner, TopLeftExternalCorner},
    {{1, 1}, TopRight, RightTop, TopRightCorner, TopRightExternalCorner},
    {{-1, -1}, BottomLeft, LeftBottom, BottomLeftCorner, BottomLeftExternalCorner},
    {{1, -1}, BottomRight, RightBottom, BottomRightCorner, BottomRightExternalCorner},
}};

}  // namespace

BoardPiece PieceOf(Cell cell, const std::set<Cell>& board) {
  BoardPiece piece;
  for (size_t side = 0; side < kSides.size(); ++side) {
    if (!board.contains(cell + kSideSteps[side])) piece.activeDirections.insert(kSides[side]);
  }
  for (const CornerParts& parts : kCorners) {
    const bool beside = board.contains(cell + Cell{parts.diagonal.x, 0});
    const bool beyond = board.contains(cell + Cell{0, parts.diagonal.y});
    // Only a gap straight above or below makes this cell add the inward bend, so an L of three
    // cells gets it once: with (0,0), (0,1) and (-1,1), cell (-1,1) adds BottomRightExternalCorner
    // and (0,0) adds none.
    if (board.contains(cell + parts.diagonal)) {
      if (!beyond) piece.activeDirections.insert(parts.externalCorner);
    } else if (!beyond) {
      piece.activeDirections.insert(beside ? parts.horizontalEnd : parts.corner);
    } else if (!beside) {
      piece.activeDirections.insert(parts.verticalEnd);
    }
  }
  return piece;
}

bool IsInterior(Cell cell, const std::set<Cell>& board) {
  const auto has = [&](Cell step) { return board.contains(cell + step); };
  return std::ranges::all_of(kSideSteps, has) &&
         std::ranges::all_of(kCorners, has, &CornerParts::diagonal);
}

}  // namespace mm
