/*
 * Plays the board's sounds in two ways. Named sounds and the misc and generic banks go through
 * Restart, which keeps one audio source per sound and plays it again, while tile sounds, bumps,
 * whooshes and taps are sent off as one-shots that need no source of their own. The two loops have
 * sources made in advance.
 */
#include "games/connect_dots/sound_manager.h"

#include <fmt/format.h>

#include <array>

#include "hosting/sound/sound_bank.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

// Misc values are used as indices, and TopComboText is 3, so four entries are needed although no
// value is 2.
constexpr SoundBank miscSFX{"connect_dots/misc", 4};
constexpr SoundBank genericSFX{"connect_dots/generic", 3};
constexpr SoundBank tileMiscSFX{"connect_dots/tile_misc", 3};
constexpr SoundBank tileBumpSFX{"connect_dots/bump", 3};
constexpr SoundBank tileWhooshSFX{"connect_dots/whoosh", 3};
constexpr SoundBank genericTapSFX{"connect_dots/tap", 16};

constexpr std::array kPhotoAmounts{1, 2, 3, 4, 6};

}  // namespace

// The start and stop methods use these two sources without a null check, so they must exist before
// the first call.
void DuvireDizo_SoundManager::Build() {
  tileSelectedLoopSFX = Make<AudioSource>("connect_dots/select_loop", PlayOptions{.loop = true});
  laserIdleLoopSFX = Make<AudioSource>("connect_dots/laser_loop", PlayOptions{.loop = true});
}

void DuvireDizo_SoundManager::Play(const std::string& name) { Restart("connect_dots/" + name); }

void DuvireDizo_SoundManager::Restart(const Sound& sound) {
  Ref<AudioSource>& source = _sources[sound];
  // A source is made at the first play and reused from then on.
  if (!source) source = Make<AudioSource>(sound);
  source->Play();
}

void DuvireDizo_SoundManager::PlayMiscSFX(Misc sound) {
  Restart(miscSFX.At(static_cast<int>(sound)));
}

void DuvireDizo_SoundManager::PlayGenericSFX(Generic sound) {
  Restart(genericSFX.At(static_cast<int>(sound)));
}

void DuvireDizo_SoundManager::PlayTileMiscSFX(TileMisc sound) {
  Audio().PlayOneShot(tileMiscSFX.At(static_cast<int>(sound)));
}

void DuvireDizo_SoundManager::PlayTileBumpSFX() { Audio().PlayOneShot(tileBumpSFX.Any(*this)); }

void DuvireDizo_SoundManager::PlayTileWhooshSFX() { Audio().PlayOneShot(tileWhooshSFX.Any(*this)); }

void DuvireDizo_SoundManager::PlayGenericTapSFX() { Audio().PlayOneShot(genericTapSFX.Any(*this)); }

void DuvireDizo_SoundManager::PlayPhotoSFX(int amount) {
  if (Has(kPhotoAmounts, amount)) Play(fmt::format("photo_{}", amount));
}

}  // namespace mm::connect_dots
