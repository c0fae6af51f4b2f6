#include "games/matching/card_solitaire/views/board_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace mm::card_solitaire {
namespace {

constexpr Vec2 kCard{1.4f, 1.88f};
// A screen ten units wide from -5 to 5, its top line at 6 and the pot's top at -4.
constexpr matching::FitLines kLines{.middleX = 0, .top = 6, .bottom = -4, .left = -5};
constexpr Vec2 kPivot{0, 1};
using matching::PlacedBoard;

struct Extent {
  float left, right, top, bottom;
};

Extent Shown(const std::vector<Vec2>& cards, const PlacedBoard& fit) {
  Extent extent{1e9f, -1e9f, -1e9f, 1e9f};
  for (const Vec2 card : cards) {
    const Vec2 at = fit.Place(card);
    const Vec2 half = fit.scale * kCard / 2.f;
    extent = {std::min(extent.left, at.x - half.x), std::max(extent.right, at.x + half.x),
              std::max(extent.top, at.y + half.y), std::min(extent.bottom, at.y - half.y)};
  }
  return extent;
}

// A row of cards that ends `overflow` beyond the left line once grown by a tenth.
std::vector<Vec2> RowPassingLeftBy(float overflow) {
  const float halfWidth = (5 + overflow) / 1.1f - kCard.x / 2;
  return {{12 - halfWidth, 30}, {12, 30}, {12 + halfWidth, 30}};
}

TEST(BoardFit, CentresTheBoardAndGrowsItByATenthWhenItFits) {
  const std::vector<Vec2> cards{{7, 3}, {9, 3}, {8, 5}};
  const PlacedBoard fit = FitBoard(cards, kCard, kLines, kPivot);
  EXPECT_FLOAT_EQ(fit.scale, 1.1f);
  const Extent shown = Shown(cards, fit);
  EXPECT_NEAR((shown.left + shown.right) / 2, 0, 1e-4f);
  EXPECT_NEAR((shown.top + shown.bottom) / 2, 1, 1e-4f);
}

TEST(BoardFit, ShrinksByAQuarterOfTheLeftOverflowAndAnEighthOfTheTopOverflow) {
  struct Case {
    const char* name;
    std::vector<Vec2> cards;
    float scale;
  };
  const std::vector<Case> cases{
      {"0.4 beyond the left line", RowPassingLeftBy(0.4f), 1.0f},
      {"just inside the left line", RowPassingLeftBy(-0.01f), 1.1f},
      // 2 / 1.1 units tall around its middle: 1 beyond the top once grown.
      {"1 above the top line", {{0, 0}, {0, 12 / 1.1f - kCard.y}}, 1.1f - 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(FitBoard(c.cards, kCard, kLines, kPivot).scale, c.scale, 1e-4f);
  }
}

TEST(BoardFit, ABoardFarTooWideStillShowsTheRightWayRound) {
  const PlacedBoard fit = FitBoard(RowPassingLeftBy(20), kCard, kLines, kPivot);
  EXPECT_GT(fit.scale, 0);
  const Extent shown = Shown(RowPassingLeftBy(20), fit);
  EXPECT_NEAR((shown.left + shown.right) / 2, 0, 1e-4f);
}

}  // namespace
}  // namespace mm::card_solitaire
