#include "games/matching/card_solitaire/views/board_fit.h"

#include "games/matching/common/board_fit.h"

namespace mm::card_solitaire {
namespace {

constexpr float kGrownScale = 1.1f;
constexpr float kShrinkPerLeftOverflow = 0.25f;
constexpr float kShrinkPerTopOverflow = 0.125f;

}  // namespace

BoardFit FitBoard(std::span<const Vec2> cards, Vec2 cardSize, const BoardFitLimits& limits) {
  if (cards.empty()) return {.pivot = limits.pivot};
  const Vec2 half = cardSize / 2.f;
  matching::BoardFitter fitter(cards, cards, {.left = half.x, .top = half.y, .bottom = half.y},
                               {.middleX = limits.screenMiddleX,
                                .top = limits.top,
                                .bottom = limits.potTop,
                                .left = limits.left},
                               {.origin = limits.pivot});
  fitter.Centre();
  fitter.SetScale(kGrownScale);
  fitter.Shrink(fitter.PastLeft(kShrinkPerLeftOverflow));
  fitter.Shrink(fitter.PastTop(kShrinkPerTopOverflow));
  fitter.Centre();
  const matching::PlacedBoard& board = fitter.Board();
  return {.pivot = board.origin, .shift = board.shift, .scale = board.scale};
}

}  // namespace mm::card_solitaire
