#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace mm::card_solitaire {

// What the screen gives the board, in board units on the table: x runs right and y up the screen.
struct BoardFitLimits {
  // Where the middle of the screen lies across.
  float screenMiddleX = 0;
  // No card's top edge should pass above this line, nor its left edge left of that one.
  float top = 0;
  float left = 0;
  // The top edge of the pot's first card: the board sits midway between it and the top line.
  float potTop = 0;
  // The board's scale object, about which the board grows and shrinks.
  Vec2 pivot{0};
};

// Where the board stands: a card at `local` is shown at `pivot + scale * (local + shift)`.
struct BoardFit {
  Vec2 pivot{0};
  Vec2 shift{0};
  float scale = 1;

  Vec2 Place(Vec2 local) const { return pivot + scale * (local + shift); }
};

// Centres the board across the screen and between the top line and the pot, grows it by a tenth,
// and shrinks it by a quarter of how far it passes the left line and an eighth of how far it
// passes the top line; then centres it again. `cards` are the board's card centres and
// `cardSize` one card's outline, both at scale 1.
BoardFit FitBoard(std::span<const Vec2> cards, Vec2 cardSize, const BoardFitLimits& limits);

}  // namespace mm::card_solitaire
