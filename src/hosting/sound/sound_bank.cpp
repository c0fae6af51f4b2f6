/*
 * Turns a bank and an index into a sound's name; Clamped and Any go through At, which holds the
 * range check.
 */
#include "hosting/sound/sound_bank.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/app.h"
#include "platform/random.h"

namespace mm {

Sound SoundBank::At(int index) const {
  return index >= 0 && index < count ? fmt::format("{}_{}", stem, index) : Sound();
}

// With 4 sounds, index 6 becomes 3, while -1 stays negative and gives silence.
Sound SoundBank::Clamped(int index) const { return At(std::min(index, count - 1)); }

Sound SoundBank::Any(const Object& player) const {
  return At(player.Application().EffectsRng().Range(0, count));
}

}  // namespace mm
