/*
 * Turns the table's sound requests into one-shots on the audio player. Reveals, special tiles and
 * misc events name their exact clip by index, while taps and placed cards leave the choice to
 * their bank.
 */
#include "games/matching/card_solitaire/sound_manager.h"

#include "hosting/sound/sound_bank.h"

namespace mm::card_solitaire {
namespace {

// Enum values are cast straight to bank indices, so the 2 here has to cover TileMisc's 0 and 1, as
// the 3 of miscSFX covers Misc's 0 to 2.
constexpr SoundBank tileMiscSFX{"card_solitaire/tile_misc", 2};
constexpr SoundBank specialTileSFX{"card_solitaire/special", 3};
constexpr SoundBank miscSFX{"card_solitaire/misc", 3};
constexpr SoundBank tapSFX{"card_solitaire/tap", 3};
constexpr SoundBank placedSFX{"card_solitaire/placed", 3};
constexpr const char* invalidTapSFX = "card_solitaire/invalid";
constexpr const char* undoSFX = "card_solitaire/undo";

}  // namespace

void CardMatch_SoundManager::PlayTileMiscSFX(TileMisc sound) {
  Audio().PlayOneShot(tileMiscSFX.At(static_cast<int>(sound)));
}

void CardMatch_SoundManager::PlaySpecialTileSFX(int index) {
  Audio().PlayOneShot(specialTileSFX.At(index));
}

void CardMatch_SoundManager::PlayMiscSFX(Misc sound) {
  Audio().PlayOneShot(miscSFX.At(static_cast<int>(sound)));
}

void CardMatch_SoundManager::PlayPlacedSFX() { Audio().PlayOneShot(placedSFX.Any(*this)); }

void CardMatch_SoundManager::PlayTapSFX() { Audio().PlayOneShot(tapSFX.Any(*this)); }

void CardMatch_SoundManager::PlayInvalidTapSFX() { Audio().PlayOneShot(invalidTapSFX); }

void CardMatch_SoundManager::PlayUndoSFX() { Audio().PlayOneShot(undoSFX); }

}  // namespace mm::card_solitaire
