/*
 * Plays the sounds of boosters and bombs. One-shots go straight to the shared audio, by fixed name
 * or out of a numbered bank, while the looping fuse has its own source so that it can be stopped.
 * All bombs share that one loop, and the list of their addresses decides when it ends.
 */
#include "hosting/sound/booster_sound_manager.h"

#include "core/logging/wexa_logger.h"
#include "hosting/sound/sound_bank.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr SoundBank kFirecrackerExplosions{"boosters/firecracker_blast", 3};
constexpr SoundBank kJoker{"boosters/joker", 3};
constexpr SoundBank kBomb{"boosters/bomb", 3};

}  // namespace

void BoosterSoundManager::Build() {
  bombIdleSFX = Make<AudioSource>("boosters/fuse", PlayOptions{.loop = true});
}

void BoosterSoundManager::PlayGenericSFX() { Audio().PlayOneShot("boosters/open"); }

void BoosterSoundManager::PlayUndoBoosterSFX() { Audio().PlayOneShot("boosters/undo"); }

void BoosterSoundManager::PlayShakerBoosterSFX() { Audio().PlayOneShot("boosters/shaker"); }

void BoosterSoundManager::PlayFirecrackerBoosterSFX() {
  Audio().PlayOneShot("boosters/firecracker_launch");
}

void BoosterSoundManager::PlayFirecrackerHitSFX() {
  Audio().PlayOneShot("boosters/firecracker_hit");
}

void BoosterSoundManager::PlayFirecrackerExplosionSFX() {
  Audio().PlayOneShot(kFirecrackerExplosions.Any(*this));
}

void BoosterSoundManager::PlayJokerBoosterSFX(int sfxIndex) {
  Audio().PlayOneShot(kJoker.At(sfxIndex));
}

void BoosterSoundManager::PlayBombMiscSFX(int sfxIndex) {
  WexaLogger::Log(*this, "Bomb sound " + std::to_string(sfxIndex));
  Audio().PlayOneShot(kBomb.At(sfxIndex));
}

void BoosterSoundManager::StartBombIdleSFX(Object& bomb) {
  // A bomb that registers twice is held once, so a single stop releases it.
  if (!AddOnce<const Object*>(bombObjects, &bomb)) return;
  bombIdleSFX->Play();
}

void BoosterSoundManager::StopBombIdleSFX(const Object& bomb) {
  // The count keeps an unregistered bomb from stopping anything. With two bombs lit, the first
  // stop leaves the loop running and the second ends it. The list holds bare addresses, so a bomb
  // must be stopped before it is destroyed.
  if (std::erase(bombObjects, &bomb) > 0 && bombObjects.empty()) bombIdleSFX->Stop();
}

}  // namespace mm
