/*
 * Fits the board by running a BoardFitter over the card centres in a fixed order of steps.
 */
#include "games/matching/card_solitaire/views/board_fit.h"

namespace mm::card_solitaire {
namespace {

constexpr float kGrownScale = 1.1f;
constexpr float kShrinkPerLeftOverflow = 0.25f;
constexpr float kShrinkPerTopOverflow = 0.125f;

}  // namespace

matching::PlacedBoard FitBoard(std::span<const Vec2> cards, Vec2 cardSize,
                               const matching::FitLines& lines, Vec2 pivot) {
  if (cards.empty()) return {.origin = pivot};
  // The points are centres, so half a card on the left, top and bottom lets the fitter measure to
  // the cards' edges.
  const Vec2 half = cardSize / 2.f;
  matching::BoardFitter fitter(cards, cards, {.left = half.x, .top = half.y, .bottom = half.y},
                               lines, {.origin = pivot});
  fitter.Centre();
  fitter.SetScale(kGrownScale);
  fitter.Shrink(fitter.PastLeft(kShrinkPerLeftOverflow));
  fitter.Shrink(fitter.PastTop(kShrinkPerTopOverflow));
  // Shrinking about the pivot can carry the board off the middle.
  fitter.Centre();
  return fitter.Board();
}

}  // namespace mm::card_solitaire
