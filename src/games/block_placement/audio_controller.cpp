/*
 * Plays the board's sounds as one-shots: most come from a bank that picks one of its variants,
 * while the misc bank is read by a fixed index.
 */
#include "games/block_placement/audio_controller.h"

#include "hosting/sound/sound_bank.h"

namespace mm::block_placement {
namespace {

constexpr SoundBank selectSFX{"block_placement/select", 3};
constexpr SoundBank deselectSFX{"block_placement/deselect", 2};
constexpr SoundBank shapeCompleteSFX{"block_placement/line", 3};
constexpr SoundBank specialShapeSFX{"block_placement/special", 2};
// The values of Misc are the indices into this bank, so PlayOn plays entry 1; a new value needs a
// larger count here.
constexpr SoundBank miscSFX{"block_placement/misc", 3};
constexpr const char* undoSFX = "block_placement/undo";

}  // namespace

void AudioController::PlayMiscSFX(Misc sound) {
  Audio().PlayOneShot(miscSFX.At(static_cast<int>(sound)));
}

void AudioController::PlayBlockShapePickSound() { Audio().PlayOneShot(selectSFX.Any(*this)); }

void AudioController::PlayBlockShapeResetSound() { Audio().PlayOneShot(deselectSFX.Any(*this)); }

void AudioController::PlayLineBreakSound(bool stars) {
  Audio().PlayOneShot(shapeCompleteSFX.Any(*this));
  if (stars) Audio().PlayOneShot(specialShapeSFX.Any(*this));
}

void AudioController::PlayUndoSFX() { Audio().PlayOneShot(undoSFX); }

}  // namespace mm::block_placement
