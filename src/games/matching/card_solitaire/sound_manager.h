#pragma once

#include "engine/core/object.h"

namespace mm::card_solitaire {

// The sounds of the table; art/sounds/card_solitaire.score holds their notes.
class CardMatch_SoundManager : public Object {
 public:
  enum class TileMisc { Reveal = 0, Tap = 1 };
  enum class Misc { PotCard = 0, PlayOn = 1, StreakBonus = 2 };

  void PlayTileMiscSFX(TileMisc sound);
  // 0 a Decrease, 1 an Increase, 2 a Random tile.
  void PlaySpecialTileSFX(int index);
  void PlayMiscSFX(Misc sound);
  void PlayPlacedSFX();
  void PlayTapSFX();
  void PlayInvalidTapSFX();
  void PlayUndoSFX();
};

}  // namespace mm::card_solitaire
