#include "games/matching/card_solitaire/views/board_fit.h"

#include <algorithm>

namespace mm::card_solitaire {
namespace {

constexpr float kGrownScale = 1.1f;
constexpr float kShrinkPerLeftOverflow = 0.25f;
constexpr float kShrinkPerTopOverflow = 0.125f;
// A board far too large for the screen would otherwise shrink through zero and show mirrored.
constexpr float kSmallestScale = 0.2f;

// The cards that lie furthest out; a later card replaces one only when it lies strictly beyond.
struct Extremes {
  int left = 0, right = 0, top = 0, bottom = 0;
};

Extremes FindExtremes(std::span<const Vec2> cards) {
  Extremes most;
  for (int i = 1; i < std::ssize(cards); ++i) {
    if (cards[i].x < cards[most.left].x) most.left = i;
    if (cards[i].x > cards[most.right].x) most.right = i;
    if (cards[i].y > cards[most.top].y) most.top = i;
    if (cards[i].y < cards[most.bottom].y) most.bottom = i;
  }
  return most;
}

class Fitter {
 public:
  Fitter(std::span<const Vec2> cards, Vec2 cardSize, const BoardFitLimits& limits)
      : _cards(cards), _half(cardSize / 2.f), _limits(limits), _most(FindExtremes(cards)) {
    _fit.pivot = limits.pivot;
  }

  BoardFit Run() {
    Centre();
    _fit.scale = kGrownScale;
    Shrink(HorizontalScale());
    Shrink(VerticalScale());
    Centre();
    return _fit;
  }

 private:
  Vec2 At(int card) const { return _fit.Place(_cards[card]); }
  // The card's edge markers, which scale with the board.
  float LeftMarker(int card) const { return At(card).x - _fit.scale * _half.x; }
  float TopMarker(int card) const { return At(card).y + _fit.scale * _half.y; }
  float BottomMarker(int card) const { return At(card).y - _fit.scale * _half.y; }

  // Moves the board by a distance on the table, whatever its scale.
  void Centre() {
    const float across = _limits.screenMiddleX - (At(_most.left).x + At(_most.right).x) / 2;
    const float up = (_limits.top + _limits.potTop) / 2 -
                     (TopMarker(_most.top) + BottomMarker(_most.bottom)) / 2;
    _fit.shift += Vec2(across, up) / _fit.scale;
  }

  float HorizontalScale() const {
    const float overflow = _limits.left - LeftMarker(_most.left);
    return overflow > 0 ? overflow * kShrinkPerLeftOverflow : 0;
  }

  float VerticalScale() const {
    const float overflow = TopMarker(_most.top) - _limits.top;
    return overflow > 0 ? overflow * kShrinkPerTopOverflow : 0;
  }

  void Shrink(float by) {
    if (by > 0) _fit.scale = std::max(_fit.scale - by, kSmallestScale);
  }

  std::span<const Vec2> _cards;
  Vec2 _half;
  BoardFitLimits _limits;
  Extremes _most;
  BoardFit _fit;
};

}  // namespace

BoardFit FitBoard(std::span<const Vec2> cards, Vec2 cardSize, const BoardFitLimits& limits) {
  if (cards.empty()) return {.pivot = limits.pivot};
  return Fitter(cards, cardSize, limits).Run();
}

}  // namespace mm::card_solitaire
