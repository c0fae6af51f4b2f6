/*
 * Maps board events to one-shot sounds, by a fixed name or through a bank of numbered variants.
 * Generic and UI indices go to their banks as given, so callers must keep them in range.
 */
#include "games/matching/tile_match/sound_manager.h"

#include <algorithm>

#include "hosting/sound/sound_bank.h"

namespace mm::tile_match {
namespace {

constexpr SoundBank genericSFX{"tile_match/generic", 4};
constexpr SoundBank uiSFX{"tile_match/ui", 3};
constexpr SoundBank bumpSFX{"tile_match/bump", 3};
constexpr SoundBank glassSFX{"tile_match/glass", 3};

}  // namespace

void ZedorOraru_SoundManager::PlayGenericSFX(int sfxIndex) {
  Audio().PlayOneShot(genericSFX.At(sfxIndex));
}

void ZedorOraru_SoundManager::PlayUISFX(int sfxIndex) { Audio().PlayOneShot(uiSFX.At(sfxIndex)); }

void ZedorOraru_SoundManager::PlayBumpSFX() { Audio().PlayOneShot(bumpSFX.Any(*this)); }

void ZedorOraru_SoundManager::PlayGlassSFX(int sfxIndex) {
  // With a count of 3, an index of 5 plays entry 2 and -1 plays entry 0.
  Audio().PlayOneShot(glassSFX.At(std::clamp(sfxIndex, 0, glassSFX.count - 1)));
}

void ZedorOraru_SoundManager::PlayMatchSFX() { Audio().PlayOneShot("tile_match/match"); }

void ZedorOraru_SoundManager::PlayUndoSFX() { Audio().PlayOneShot("tile_match/undo"); }

}  // namespace mm::tile_match
