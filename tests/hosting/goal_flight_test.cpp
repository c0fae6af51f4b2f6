/*
 * Sends pieces flying to a goal tile or a point and checks where they land, when they vanish and
 * whether the goal reacts. The references turn false once a piece is destroyed, which is how the
 * tests see that it has gone.
 */
#include "games/common/goal_flight.h"

#include <gtest/gtest.h>

#include "hosting/hud/goal_tile.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

constexpr Vec2 kGoalAt{200, 300};
constexpr Flight kFlight{.seconds = 0.5f};

class GoalFlightTest : public testing::Test {
 protected:
  void SetUp() override { app.StartEmpty(); }

  HUDGoalTile& Goal() const {
    auto& goal = app.Stage().Add<HUDGoalTile>();
    goal.SetGlobalPosition(kGoalAt);
    return goal;
  }

  Harness app;
};

// Looks at 0.25 seconds, when the piece must still be on its way, and at 0.6, when it has landed
// and gone. The icon is larger than normal then only for OnLanding.
TEST_F(GoalFlightTest, APieceGoesAsItLandsAndItsGoalSwellsUnlessItsGameSwellsItLater) {
  for (const GoalHit hit : {GoalHit::OnLanding, GoalHit::Later}) {
    HUDGoalTile& goal = Goal();
    const Ref<Node> piece = app.Stage().Add<Node>();
    FlyToGoal(*piece, goal, kFlight, hit);
    app.Wait(kFlight.seconds / 2);
    ASSERT_TRUE(piece);
    EXPECT_GT(glm::distance(piece->GlobalPosition(), kGoalAt), 1.f) << "still on its way";

    app.Wait(kFlight.seconds / 2 + 0.1f);
    EXPECT_FALSE(piece);
    EXPECT_EQ(goal.Icon().Scale().x > 1, hit == GoalHit::OnLanding);
    goal.Destroy();
  }
}

TEST_F(GoalFlightTest, APieceLandsWhereItIsSentAndOneWithoutAGoalGoesAtOnce) {
  constexpr Vec2 kAside{-60, -60};
  for (const Vec2 offset : {Vec2{}, kAside}) {
    const Ref<Node> piece = app.Stage().Add<Node>();
    std::optional<Vec2> landedAt;
    Flight flight = kFlight;
    flight.offset = offset;
    // The callback reads the piece's position, so it has to run before the piece is destroyed.
    FlyPiece(*piece, kGoalAt, flight, {piece.Get(), [&] { landedAt = piece->GlobalPosition(); }});
    app.Wait(kFlight.seconds + 0.1f);
    ASSERT_TRUE(landedAt);
    EXPECT_LT(glm::distance(*landedAt, kGoalAt + offset), 1.f);
    EXPECT_FALSE(piece);
  }

  const Ref<Node> lost = app.Stage().Add<Node>();
  // Without a goal there is nowhere to fly, and the piece is removed within one step.
  FlyToGoal(*lost, nullptr, kFlight);
  app.Step();
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace mm
