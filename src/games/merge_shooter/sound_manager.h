#pragma once

#include <string>

#include "engine/core/object.h"

namespace mm::merge_shooter {

// The shared joker sound that a joker plays as it flies, or as a full column turns it away.
inline constexpr int kJokerSound = 2;

// The sounds of the board; art/sounds/merge_shooter.score holds their notes.
class VuzizUdezuzo_SoundManager : public Object {
 public:
  enum class Misc { Combo = 0, BigCombo = 1, LowNumbers = 2, PlayOn = 3, Double = 4 };

  // "select", "match" or "hit"; any other name is silent.
  void PlaySound(const std::string& name);
  void PlayGenericSFX(int index);
  // Climbs with the merges of a shot; past the last it repeats the last.
  void PlayMatchChainSFX(int index);
  void PlayTileWhooshSFX();
  void PlayMiscSFX(Misc sound);
  // The lives that the glass has left.
  void PlayGlassSFX(int livesLeft);
  void PlayCameraSFX(int index);
  void PlayUndoSFX();
  void PlayMultiplierAppear();
  void PlayMultiplierActivated();
  void PlayTileFlip();
  // The sounds of a landing shot.
  void PlaySounds();
};

}  // namespace mm::merge_shooter
