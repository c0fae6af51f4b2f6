/*
 * Turns the board's events into one-shot sounds: each method picks a name, either fixed or from a
 * numbered bank, and hands it to Audio. The class adds no state of its own, so a caller that wants
 * a rising chain passes the index itself.
 */
#include "games/merge_shooter/sound_manager.h"

#include <algorithm>
#include <array>

#include "hosting/sound/sound_bank.h"

namespace mm::merge_shooter {
namespace {

constexpr std::array kShared{"select", "match", "hit"};
constexpr SoundBank matchChainSFX{"merge_shooter/chain", 8};
constexpr SoundBank tileWhooshSFX{"merge_shooter/whoosh", 3};
constexpr SoundBank miscSFX{"merge_shooter/misc", 5};
constexpr SoundBank glassSFX{"merge_shooter/glass", 3};
constexpr SoundBank cameraSFX{"merge_shooter/camera", 1};
constexpr int kLandingSound = 0;

}  // namespace

void VuzizUdezuzo_SoundManager::PlaySound(const std::string& name) {
  // The name becomes part of the sound's path, so only the listed ones go through.
  if (std::ranges::find(kShared, name) == kShared.end()) return;
  Audio().PlayOneShot("merge_shooter/" + name);
}

void VuzizUdezuzo_SoundManager::PlayGenericSFX(int index) {
  Audio().PlayOneShot(fmt::format("merge_shooter/generic_{}", index));
}

void VuzizUdezuzo_SoundManager::PlayMatchChainSFX(int index) {
  // Negative indexes are raised to 0 before the bank clamps them.
  Audio().PlayOneShot(matchChainSFX.Clamped(std::max(0, index)));
}

void VuzizUdezuzo_SoundManager::PlayTileWhooshSFX() {
  Audio().PlayOneShot(tileWhooshSFX.Any(*this));
}

void VuzizUdezuzo_SoundManager::PlayMiscSFX(Misc sound) {
  // Misc values are bank indexes, so the enum must stay in step with the bank's size of 5.
  Audio().PlayOneShot(miscSFX.At(static_cast<int>(sound)));
}

void VuzizUdezuzo_SoundManager::PlayGlassSFX(int livesLeft) {
  Audio().PlayOneShot(glassSFX.Clamped(livesLeft));
}

void VuzizUdezuzo_SoundManager::PlayCameraSFX(int index) {
  Audio().PlayOneShot(cameraSFX.At(index));
}

void VuzizUdezuzo_SoundManager::PlayUndoSFX() { Audio().PlayOneShot("merge_shooter/undo"); }

void VuzizUdezuzo_SoundManager::PlayMultiplierAppear() {
  Audio().PlayOneShot("merge_shooter/multiplier_appear");
}

void VuzizUdezuzo_SoundManager::PlayMultiplierActivated() {
  Audio().PlayOneShot("merge_shooter/multiplier_activated");
}

void VuzizUdezuzo_SoundManager::PlayTileFlip() { Audio().PlayOneShot("merge_shooter/flip"); }

// The generic sound is the same for each landing; the whoosh is left to the bank's Any.
void VuzizUdezuzo_SoundManager::PlaySounds() {
  PlayGenericSFX(kLandingSound);
  PlayTileWhooshSFX();
}

}  // namespace mm::merge_shooter
