#pragma once

#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace mm::block_placement {

// A counter bomb as it sits on its cell: the bomb with its count on it, and a ring that shows once
// it has begun to count down. The rules keep the count; the bomb only shows it.
class Bomb : public Node {
 public:
  explicit Bomb(float side) : _side(side) {}

  void SetCounter(int n);
  // The count after a placement: the number flips away and back showing `n`.
  void CountTo(int n);
  int remainingCounter = 9;

 private:
  void Build() override;
  Task<> Flip(int n);

  const float _side;
  Ref<Text> txtCounter;
  Ref<Image> ringParticle;
  Task<> _flipping;
};

}  // namespace mm::block_placement
