#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {

class Firecracker;

// Flies the firecracker and joker boosters to the game's targets, and tells it when they land.
// The use-booster overlay hands over the flying objects. Reach it with `Get`.
class FirecrackerBooster : public Object {
 public:
  enum JokerFlight { kStraight = 0, kCurved = 1 };

  void AssignFirecrackerObjects(std::vector<Ref<Firecracker>> objects);
  void AssignFirecrackerTargets(std::vector<Ref<Node>> targets);
  void AssignJokerObject(Node& object) { jokerObject = object; }
  void AssignJokerTarget(Node& target) { jokerGoalPos = target; }

  // Firecracker i flies to target i; those without a target are hidden.
  void PlayFirecrackerAnimation();
  void AnimateJokerBooster(int variant);

  // The target that was hit; it reads empty if the game has destroyed it meanwhile.
  Event<Ref<Node>> AnimationEndEvent;
  Event<> JokerHitEvent;

  std::vector<Ref<Firecracker>> firecrackerObjects;
  std::vector<Ref<Node>> firecrackerTargets;
  Ref<Node> jokerObject;
  Ref<Node> jokerGoalPos;

 private:
  void Launch(Firecracker& firecracker, Node& target);
  void Turn(Node& firecracker, Vec2 target);
  void Land(Ref<Node> target);

  bool firstFirecrackerHit = false;
};

}  // namespace mm
