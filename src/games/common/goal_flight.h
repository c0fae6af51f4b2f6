#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace mm {

class HUDGoalTile;

// How a piece travels to where it counts: its time, how far its way bows (as `kit::FlyTo`: a
// fraction of its length, to the left, or to the right if negative), its ease, and where it lands
// from the point that it is sent to, in global units.
struct Flight {
  float seconds = 0;
  float bend = 0.25f;
  Ease ease = Ease::InOutSine;
  Vec2 offset{};
};

// Whether a goal's icon swells as each piece lands, or its game swells it once for several.
enum class GoalHit { OnLanding, Later };

// Flies `piece` in an arc to a global point, calls `landed` there and removes the piece. Nothing
// lands when something else removes the piece first.
Tween FlyPiece(Node& piece, Vec2 target, const Flight& flight, Callback<> landed = {});

// Flies `piece` to the icon of `goal` on the HUD, and removes it there. A piece whose goal the HUD
// does not show is removed at once.
Tween FlyToGoal(Node& piece, Ref<HUDGoalTile> goal, const Flight& flight,
                GoalHit hit = GoalHit::OnLanding);

}  // namespace mm
