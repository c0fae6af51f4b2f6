#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace mm {

// The sounds of boosters and bombs. Reach it with `Get`; a game's root makes one for its scene.
class BoosterSoundManager : public Object {
 public:
  enum JokerSfx { kJokerConfirmed, kJokerLanded, kJokerAdded };
  enum BombSfx { kBombTick, kBombExplosion, kBombDefused };

  void PlayGenericSFX();
  void PlayUndoBoosterSFX();
  void PlayShakerBoosterSFX();
  void PlayFirecrackerBoosterSFX();
  void PlayFirecrackerHitSFX();
  void PlayFirecrackerExplosionSFX();
  void PlayJokerBoosterSFX(int sfxIndex);
  void PlayBombMiscSFX(int sfxIndex);

  // The fuse burns for as long as any bomb is registered.
  void StartBombIdleSFX(Object& bomb);
  void StopBombIdleSFX(const Object& bomb);
  bool IsBombIdlePlaying() const { return bombIdleSFX->IsPlaying(); }

 private:
  void Build() override;

  Ref<AudioSource> bombIdleSFX;
  std::vector<const Object*> bombObjects;
};

}  // namespace mm
