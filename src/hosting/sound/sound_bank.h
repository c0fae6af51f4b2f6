#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace mm {

// Numbered sounds: `SoundBank{"dots/link", 8}` is "dots/link_0" to "dots/link_7".
struct SoundBank {
  std::string_view stem;
  int count = 0;

  // Silence for an index outside the bank.
  Sound At(int index) const;
  // The last sound for any higher index, as a long chain needs.
  Sound Clamped(int index) const;
  // Leaves the game's own random numbers alone.
  Sound Any(const Object& player) const;
};

}  // namespace mm
