/*
 * Looks sound names up in two fixed tables and plays what they map to. One-shots go straight to
 * Audio(), while loops share the single source made in OnCreate, so the loop methods must not be
 * called before it has run.
 */
#include "games/flood/views/sound_controller.h"

#include <array>
#include <utility>

#include "engine/audio/audio_source.h"

namespace mm::flood {
namespace {

using Clip = std::pair<std::string_view, const char*>;

constexpr std::array<Clip, 5> kOneShots{{
    {"ColorConnect", "flood/color_connect"},
    {"OpenLock", "flood/open_lock"},
    {"PaintDropHit", "flood/paint_drop_hit"},
    {"PortalActivate", "flood/portal_activate"},
    {"BonusMovesCollected", "flood/bonus_moves_collected"},
}};

constexpr std::array<Clip, 2> kLoops{{
    {"BrushMove", "flood/brush_move"},
    {"SprayMove", "flood/spray_move"},
}};

template <size_t N>
const char* SoundOf(const std::array<Clip, N>& clips, std::string_view name) {
  for (const auto& [clipName, sound] : clips) {
    if (clipName == name) return sound;
  }
  // A name missing from the table, such as "BrushMove" looked up among the one-shots, gives null,
  // which both callers check for.
  return nullptr;
}

}  // namespace

void SoundController::OnCreate() { _audioSource = Make<AudioSource>(); }

void SoundController::PlaySound(std::string_view audioClipName) {
  if (const char* sound = SoundOf(kOneShots, audioClipName)) Audio().PlayOneShot(sound);
}

void SoundController::PlayLooped(std::string_view audioClipName) {
  // Stops the loop that plays even when the new name is unknown.
  _audioSource->Stop();
  const char* sound = SoundOf(kLoops, audioClipName);
  _audioSource->SetClip(sound ? sound : "");
  _audioSource->SetLoop(true);
  _audioSource->Play();
}

void SoundController::StopLoopedSound() { _audioSource->Stop(); }

}  // namespace mm::flood
