/*
 * Turns a short sound name into the mixer's path, so that "match" plays
 * "flood_scene_authored/match", and drops names outside its list before the mixer is asked.
 */
#include "games/flood/scene_authored/sound_manager.h"

#include <fmt/format.h>
#include <array>

#include "engine/audio/audio_mixer.h"

namespace mm::flood::scene_authored {
namespace {

constexpr std::array<std::string_view, 3> kSounds{"select", "match", "lock"};

}  // namespace

void DuzuvOzaz_SoundManager::PlaySound(std::string_view soundName) {
  if (std::ranges::find(kSounds, soundName) == kSounds.end()) return;
  Audio().PlayOneShot(fmt::format("flood_scene_authored/{}", soundName));
}

}  // namespace mm::flood::scene_authored
