#include "games/common/goal_flight.h"

#include "hosting/hud/goal_tile.h"
#include "kit/motions.h"

namespace mm {

Tween FlyPiece(Node& piece, Vec2 target, const Flight& flight, Callback<> landed) {
  // The tween belongs to the piece, and so ends with it.
  return kit::FlyTo(piece, target + flight.offset, flight.seconds, flight.bend)
      .SetEase(flight.ease)
      .OnComplete([&piece, landed = std::move(landed)] {
        landed();
        piece.Destroy();
      });
}

Tween FlyToGoal(Node& piece, Ref<HUDGoalTile> goal, const Flight& flight, GoalHit hit) {
  if (!goal) {
    piece.Destroy();
    return {};
  }
  // The HUD may have been rebuilt by the time the piece lands.
  Callback<> swell;
  if (hit == GoalHit::OnLanding) {
    swell = {&piece, [goal] {
               if (goal) goal->PlayHit();
             }};
  }
  return FlyPiece(piece, goal->GlobalPosition(), flight, std::move(swell));
}

}  // namespace mm
