#pragma once

namespace mm {

// Chooses the scale at which a node's pixels are made. It follows the scale at which the node
// stands still, so that a pop or a pulse does not rasterise anew on every frame.
class RasterScale {
 public:
  // Both are in pixels per unit: as drawn now, and as it would be with no animation at work.
  // `frame` numbers the frames drawn: a frame that is batched twice is one step of motion.
  float Follow(float drawn, float resting, int frame);

 private:
  float _held = 0;
  float _previous = 0;
  int _frame = -1;
};

}  // namespace mm
