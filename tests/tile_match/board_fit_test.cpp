#include "games/matching/tile_match/views/board_fit.h"

#include <gtest/gtest.h>

namespace mm::tile_match {
namespace {

constexpr float kNear = 1e-4f;
// Two tiles, in a row across or in a column up, `length` apart; slot 0 has its edge at -0.5,
// inside every left limit below but one.
BoardToFit Line(float length, bool across) {
  BoardToFit board;
  for (const float at : {0.f, length}) {
    const Vec2 place = across ? Vec2(at, 0) : Vec2(0, at);
    board.places.push_back(place);
    board.tablePlaces.push_back(place);
  }
  return board;
}

// The middle of the board's tile centres across, and of its edges up the screen.
Vec2 Middle(const BoardToFit& board, const BoardFit& fit) {
  const Vec2 first = fit.WorldOf(board.places.front()), last = fit.WorldOf(board.places.back());
  const float top = std::max(first.y, last.y) + 0.55f * fit.scale;
  const float bottom = std::min(first.y, last.y) - 0.65f * fit.scale;
  return {(first.x + last.x) / 2, (top + bottom) / 2};
}

TEST(BoardFit, ABoardWithinTheMarkersIsCentredAtItsSceneScale) {
  const AlignMarkers markers{.middleX = 0.5f, .top = 8, .bottom = -6, .left = -6};
  const BoardToFit board = Line(4, true);
  const BoardFit fit = FitToMarkers(board, markers);
  EXPECT_NEAR(fit.scale, 0.95f, kNear);
  EXPECT_NEAR(fit.barScale, 0.95f, kNear);
  EXPECT_NEAR(Middle(board, fit).x, 0.5f, kNear);
  EXPECT_NEAR(Middle(board, fit).y, 1, kNear);
}

TEST(BoardFit, ShrinksByHowFarTheBoardOrTheBarReachesPastTheLimits) {
  struct Case {
    const char* what;
    BoardToFit board;
    AlignMarkers markers;
    float scale;
  };
  // Each board is centred at scale 1 and then set to 0.95 about the middle, so its edges reach
  // 0.95 times as far from it.
  BoardToFit barPastLeft = Line(2, true);
  barPastLeft.firstSlotX = -3.2f;  // Slot 0's edge at -3.7, 0.4 past the limit.
  barPastLeft.barX = 0;
  const Case cases[] = {
      // Top edge at 0.95 × (9.326 + 1.2) / 2 = 5, four above the limit: no cap.
      {"top", Line(9.326f, false), {.top = 1, .bottom = -1, .left = -10}, 0.95f - 4 * 0.125f},
      // Left edge at -0.95 × (9.426 / 2 + 0.55) = -5, four past the limit: capped at 0.25.
      {"left", Line(9.426f, true), {.top = 10, .bottom = -10, .left = -1}, 0.95f - 0.25f},
      {"bar", barPastLeft, {.top = 10, .bottom = -10, .left = -3.3f}, 0.95f - 0.4f * 0.5f},
  };
  for (const Case& c : cases) {
    const BoardFit fit = FitToMarkers(c.board, c.markers);
    EXPECT_NEAR(fit.scale, c.scale, 1e-3f) << c.what;
    EXPECT_EQ(fit.barScale, fit.scale) << c.what;
    EXPECT_NEAR(Middle(c.board, fit).x, 0, kNear) << c.what << ": centred again";
  }
}

TEST(BoardFit, ABoardFarTooTallOrABarFarPastTheLeftStillShowsTheRightWayRound) {
  BoardToFit barFarPastLeft = Line(2, true);
  barFarPastLeft.firstSlotX = -40;
  const struct {
    const char* what;
    BoardToFit board;
  } cases[] = {{"tall", Line(80, false)}, {"bar", barFarPastLeft}};
  for (const auto& c : cases) {
    const BoardFit fit = FitToMarkers(c.board, {.top = 1, .bottom = -1, .left = -3});
    EXPECT_GT(fit.scale, 0) << c.what;
    EXPECT_EQ(fit.barScale, fit.scale) << c.what;
    EXPECT_NEAR(Middle(c.board, fit).x, 0, kNear) << c.what << ": centred again";
  }
}

TEST(BoardFit, TheFirstLevelsSecondPartKeepsTheScaleAndTheBarItsOwn) {
  BoardToFit board = Line(9.326f, false);
  board.keepsScale = true;
  const BoardFit fit =
      FitToMarkers(board, {.top = 1, .bottom = -1, .left = -10}, {.scale = 0.7f, .barScale = 0.8f});
  EXPECT_NEAR(fit.scale, 0.95f, kNear);
  EXPECT_NEAR(fit.barScale, 0.8f, kNear);
  EXPECT_NEAR(Middle(board, fit).y, 0, kNear);
}

}  // namespace
}  // namespace mm::tile_match
