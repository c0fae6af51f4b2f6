#pragma once

#include "engine/core/object.h"

namespace mm::block_placement {

// The sounds of the board; art/sounds/block_placement.score holds their notes.
class AudioController : public Object {
 public:
  enum class Misc { SlotFilled = 0, PlayOn = 1, Placed = 2 };

  void PlayMiscSFX(Misc sound);
  void PlayBlockShapePickSound();
  void PlayBlockShapeResetSound();
  void PlayBlockShapePlaceSound() { PlayMiscSFX(Misc::Placed); }
  // With `stars`, the chime of the stars that went with the lines as well.
  void PlayLineBreakSound(bool stars);
  void PlayUndoSFX();
};

}  // namespace mm::block_placement
