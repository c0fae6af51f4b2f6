#pragma once

#include <span>

#include "games/matching/common/board_fit.h"

namespace mm::card_solitaire {

// Centres the board across the screen and midway between the top line and the top edge of the
// pot's first card (the lines' bottom), grows it by a tenth, and shrinks it by a quarter of how far
// it passes the left line and an eighth of how far it passes the top line; then centres it again.
// `cards` are the board's card centres and `cardSize` one card's outline, both at scale 1, in board
// units on the table: x runs right and y up the screen. The board grows and shrinks about `pivot`,
// its scale object.
matching::PlacedBoard FitBoard(std::span<const Vec2> cards, Vec2 cardSize,
                               const matching::FitLines& lines, Vec2 pivot);

}  // namespace mm::card_solitaire
