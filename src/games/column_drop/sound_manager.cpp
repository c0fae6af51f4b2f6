/*
 * Turns each sound request of the board into a one-shot on the audio player, either a numbered
 * entry of a SoundBank or a single fixed sound. The methods keep no state, so calls may come in
 * any order.
 */
#include "games/column_drop/sound_manager.h"

#include "hosting/sound/sound_bank.h"

namespace mm::column_drop {
namespace {

// The number is the length of the list. Where the class has an enum for a list, its values run
// from 0 to that length less one, so a new enum value needs a longer list to be heard.
constexpr SoundBank tileWhooshSFX{"column_drop/whoosh", 3};
constexpr SoundBank tileGenericSFX{"column_drop/general", 3};
constexpr SoundBank tileMatchchainSFX{"column_drop/chain", 8};
constexpr SoundBank firecrackerSFX{"column_drop/firecracker", 3};
constexpr SoundBank jokerSFX{"column_drop/joker", 4};
constexpr SoundBank discoSFX{"column_drop/disco", 2};
constexpr SoundBank levelSFX{"column_drop/level", 2};
constexpr SoundBank glassSFX{"column_drop/glass", 3};
constexpr const char* undoSFX = "column_drop/undo";
constexpr const char* firecrackerBoosterSFX = "column_drop/booster";

}  // namespace

void VozozIdur_SoundManager::PlayWhooshSFX(int index) {
  Audio().PlayOneShot(tileWhooshSFX.At(index));
}

void VozozIdur_SoundManager::PlayGeneralSFX(int index) {
  Audio().PlayOneShot(tileGenericSFX.At(index));
}

void VozozIdur_SoundManager::PlayMatchChainSFX(int index) {
  // An index of 12 plays the last of the 8 sounds, so a long chain stays on its final note, and a
  // negative index plays the first.
  Audio().PlayOneShot(tileMatchchainSFX.Clamped(std::max(0, index)));
}

void VozozIdur_SoundManager::PlayFirecrackerSFX(int index) {
  Audio().PlayOneShot(firecrackerSFX.At(index));
}

void VozozIdur_SoundManager::PlayJokerSFX(int index) { Audio().PlayOneShot(jokerSFX.At(index)); }

void VozozIdur_SoundManager::PlayDiscoSFX(int index) { Audio().PlayOneShot(discoSFX.At(index)); }

void VozozIdur_SoundManager::PlayLevelSFX(int index) { Audio().PlayOneShot(levelSFX.At(index)); }

void VozozIdur_SoundManager::PlayGlassSFX(int index) {
  Audio().PlayOneShot(glassSFX.Clamped(std::max(0, index)));
}

void VozozIdur_SoundManager::PlayUndoSFX() { Audio().PlayOneShot(undoSFX); }

void VozozIdur_SoundManager::PlayFirecrackerBoosterSFX() {
  Audio().PlayOneShot(firecrackerBoosterSFX);
}

}  // namespace mm::column_drop
