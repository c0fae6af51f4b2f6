#pragma once

#include "engine/scene/node.h"

namespace mm {
class Animator;
class HUDGoalTile;
class Image;
}  // namespace mm

namespace mm::connect_dots {

// The look of a camera on the board, and the flight of its photos.
class DuvireDizoCamera : public Node {
 public:
  // Takes photos and flies them to `goal`, if there is one. It ends when the last has arrived.
  Task<> AnimateFrameToGoal(int amount, Ref<HUDGoalTile> goal);
  void ShutCamera();
  // Starts its idling again, in step with the others.
  void Resync();

 private:
  void Build() override;
  void FlyFrame(Ref<HUDGoalTile> goal);

  Ref<Image> _spriteRenderer;
  Ref<Animator> _animator;
  bool _isActive = true;
};

}  // namespace mm::connect_dots
