#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace mm {
class AudioSource;
}

namespace mm::flood {

// The board's sounds: five one-shots that play over whatever plays, and the loop of a painter's
// sweep. art/sounds/flood.score holds their notes.
class SoundController : public Object {
 public:
  // "ColorConnect", "OpenLock", "PaintDropHit", "PortalActivate" or "BonusMovesCollected"; any
  // other name plays nothing.
  void PlaySound(std::string_view audioClipName);
  // "BrushMove" or "SprayMove", in place of the loop that plays.
  void PlayLooped(std::string_view audioClipName);
  void StopLoopedSound();

 private:
  void OnCreate() override;

  Ref<AudioSource> _audioSource;
};

}  // namespace mm::flood
