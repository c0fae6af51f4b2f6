/*
 * Decides which border pieces each cell draws, so that neighbouring cells join into one outline.
 * JoinOutline resets a cell to a closed box, opens it towards its left and right neighbours, then
 * runs DrawSide above and below with a table for each. A cell rewrites its own shown bits, while
 * switchedOff bits are set on diagonal cells and are not cleared here. Draws combines both, so a
 * piece stays off whichever of the two cells is joined first.
 */
#include "games/common/cell_outline.h"

#include <initializer_list>

namespace mm {
namespace {

using enum OutlinePiece;

// Rows count downwards here, so the step up is -1, the opposite of BoardGrid, whose row 0 is at
// the bottom.
constexpr Cell kLeft{-1, 0}, kRight{1, 0}, kTop{0, -1}, kBottom{0, 1};

// The enumerator's position is the bit index, so it must stay below kOutlinePieceCount: bitset's
// test and set throw beyond it.
size_t Bit(OutlinePiece piece) { return static_cast<size_t>(piece); }

void ShowAll(OutlinePieces& pieces, std::initializer_list<OutlinePiece> list, bool show) {
  for (const OutlinePiece piece : list) {
    pieces.Show(piece, show);
  }
}

// The steps above and below the cell, which mirror one another.
struct Side {
  Cell step;
  // An initializer_list only points at its array, which lives as long as the Side that the braces
  // initialise; a copy does not keep it alive.
  std::initializer_list<OutlinePiece> hidden;
  std::initializer_list<OutlinePiece> endsShown;
  OutlinePiece leftInv, rightInv;
  // With the side's neighbour: the end hidden beside each inner corner, and the pieces switched
  // off on the tile diagonally beyond it.
  std::initializer_list<OutlinePiece> hiddenLeft, offLeft, hiddenRight, offRight;
  // Without it.
  OutlinePiece aloneHiddenLeft, aloneOffLeft, aloneHiddenRight, aloneOffRight;
};

const Side kTopSide{
    .step = kTop,
    .hidden = {border_top, border_top_left, border_top_right},
    .endsShown = {border_right_t, border_left_t},
    .leftInv = border_top_left_inv,
    .rightInv = border_top_right_inv,
    .hiddenLeft = {border_left_t, border_top_l},
    .offLeft = {border_right_b, border_bot_r},
    .hiddenRight = {border_right_t, border_top_r},
    .offRight = {border_left_b, border_bot_l},
    .aloneHiddenLeft = border_top_l,
    .aloneOffLeft = border_right_b,
    .aloneHiddenRight = border_top_r,
    .aloneOffRight = border_left_b,
};

const Side kBottomSide{
    .step = kBottom,
    .hidden = {border_bot, border_bot_left, border_bot_right},
    .endsShown = {border_left_b, border_right_b},
    .leftInv = border_bot_left_inv,
    .rightInv = border_bot_right_inv,
    .hiddenLeft = {border_left_b},
    .offLeft = {border_top_r, border_right_t},
    .hiddenRight = {border_right_b},
    .offRight = {border_top_l, border_left_t},
    .aloneHiddenLeft = border_left_b,
    .aloneOffLeft = border_top_r,
    .aloneHiddenRight = border_right_b,
    .aloneOffRight = border_top_l,
};

void SwitchOffAll(OutlinePieces& pieces, std::initializer_list<OutlinePiece> list) {
  for (const OutlinePiece piece : list) {
    pieces.SwitchOff(piece);
  }
}

void DrawSide(Cell cell, bool m, const Side& side, const std::function<bool(Cell)>& counts,
              const std::function<OutlinePieces&(Cell)>& piecesAt) {
  // This reference is used again after piecesAt has been called for diagonal cells, so piecesAt
  // must return references that later calls leave valid.
  OutlinePieces& own = piecesAt(cell);
  const Cell beyond = cell + side.step;
  if (counts(beyond)) {
    ShowAll(own, side.hidden, false);
    if (!m) ShowAll(own, side.endsShown, true);
    // For cell (2,2) with (2,1) and (1,1) counting, the top table shows border_top_left_inv here,
    // hides border_left_t and border_top_l, and switches off border_right_b and border_bot_r on
    // (1,1).
    if (counts(beyond + kLeft)) {
      own.Show(side.leftInv);
      if (!m) {
        ShowAll(own, side.hiddenLeft, false);
        SwitchOffAll(piecesAt(beyond + kLeft), side.offLeft);
      }
    }
    if (counts(beyond + kRight)) {
      own.Show(side.rightInv);
      if (!m) {
        ShowAll(own, side.hiddenRight, false);
        SwitchOffAll(piecesAt(beyond + kRight), side.offRight);
      }
    }
    return;
  }
  // With nothing beyond, the diagonal cell matters only if the cell beside this one links them;
  // two cells that touch at a point get no inverse corner.
  if (counts(cell + kLeft) && counts(cell + kLeft + side.step)) {
    own.Show(side.leftInv);
    if (!m) {
      own.Show(side.aloneHiddenLeft, false);
      piecesAt(cell + kLeft + side.step).SwitchOff(side.aloneOffLeft);
    }
  }
  if (counts(cell + kRight) && counts(cell + kRight + side.step)) {
    own.Show(side.rightInv);
    if (!m) {
      own.Show(side.aloneHiddenRight, false);
      piecesAt(cell + kRight + side.step).SwitchOff(side.aloneOffRight);
    }
  }
}

}  // namespace

bool OutlinePieces::Draws(OutlinePiece piece) const {
  return shown.test(Bit(piece)) && !switchedOff.test(Bit(piece));
}

void OutlinePieces::Show(OutlinePiece piece, bool show) { shown.set(Bit(piece), show); }

void OutlinePieces::SwitchOff(OutlinePiece piece) { switchedOff.set(Bit(piece)); }

void JoinOutline(Cell cell, bool onlyMarked, const std::function<bool(Cell)>& counts,
                 const std::function<OutlinePieces&(Cell)>& piecesAt) {
  const bool m = onlyMarked;
  OutlinePieces& own = piecesAt(cell);
  ShowAll(own,
          {border_top, border_bot, border_left, border_right, border_top_left, border_top_right,
           border_bot_left, border_bot_right},
          true);
  // With onlyMarked the end pieces are left as they were, neither cleared nor set, and no other
  // cell is touched.
  if (!m) {
    ShowAll(own,
            {border_top_l, border_top_r, border_bot_l, border_bot_r, border_right_t, border_right_b,
             border_left_t, border_left_b},
            false);
  }
  ShowAll(own,
          {border_top_left_inv, border_top_right_inv, border_bot_left_inv, border_bot_right_inv},
          false);
  if (counts(cell + kRight)) {
    ShowAll(own, {border_right, border_top_right, border_bot_right}, false);
    if (!m) ShowAll(own, {border_top_r, border_bot_r}, true);
  }
  if (counts(cell + kLeft)) {
    ShowAll(own, {border_left, border_top_left, border_bot_left}, false);
    if (!m) ShowAll(own, {border_top_l, border_bot_l}, true);
  }
  // The sides come after the row neighbours because they may hide an end, such as border_top_r,
  // that the steps above have just shown.
  DrawSide(cell, m, kTopSide, counts, piecesAt);
  DrawSide(cell, m, kBottomSide, counts, piecesAt);
}

}  // namespace mm
