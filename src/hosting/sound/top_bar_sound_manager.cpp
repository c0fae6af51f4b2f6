/*
 * Turns the sound names that games pass in into clips and plays them, at once or after a delay.
 * PlaySound checks the mute state and schedules PlayNow, which looks the clip up and chooses how
 * to play it. The moves and revive sounds take neither step and go to the shared audio by index.
 */
#include "hosting/sound/top_bar_sound_manager.h"

#include "hosting/flow/platform_games.h"
#include "hosting/sound/sound_bank.h"

namespace mm {
namespace {

constexpr SoundBank kMoves{"top_bar/moves", 3};
constexpr SoundBank kRevive{"top_bar/revive", 2};

// The first three names ignore the index. An unknown name gives an empty sound, as does an index
// outside its bank.
Sound NamedSound(const std::string& name, int index) {
  if (name == "levelFail") return "top_bar/level_fail";
  if (name == "tutorialHand") return "top_bar/tutorial_hand";
  if (name == "tileMerge") return "top_bar/tile_merge";
  // Link 1 of a chain plays "top_bar/chain_0" and link 8 "top_bar/chain_7"; 0 and 9 are silent.
  if (name == "chainReaction") return SoundBank{"top_bar/chain", 8}.At(index - 1);
  if (name == "goalCompleted") return SoundBank{"top_bar/goal_completed", 2}.At(index);
  if (name == "goalUpdated") return SoundBank{"top_bar/goal_updated", 2}.At(index);
  if (name == "x2Booster") return SoundBank{"top_bar/double", 1}.At(index);
  if (name == "streakComplete") return SoundBank{"top_bar/streak", 1}.At(index);
  if (name == "combos") return SoundBank{"top_bar/combo", 3}.At(index);
  return {};
}

}  // namespace

void TopBar_SoundManager::Build() { audioSrc = Make<AudioSource>(); }

void TopBar_SoundManager::PlaySound(const std::string& soundName, int soundIndex,
                                    float soundDelay) {
  // The mute state is read when the sound is asked for, not when its delay runs out.
  if (Get<PlatformGames>().IsSfxMuted()) return;
  // The name is captured by value, because the caller's string may be gone by the time the
  // callback runs.
  After(soundDelay, [this, soundName, soundIndex] { PlayNow(soundName, soundIndex); });
}

void TopBar_SoundManager::PlayNow(const std::string& soundName, int soundIndex) {
  const Sound sound = NamedSound(soundName, soundIndex);
  if (soundName == "tileMerge") {
    // Merges come in quick runs, so each cuts off the one before.
    audioSrc->SetClip(sound);
    audioSrc->Play();
  } else {
    audioSrc->PlayOneShot(sound);
  }
}

void TopBar_SoundManager::PlayMovesSfx(int soundIndex) {
  Audio().PlayOneShot(kMoves.At(soundIndex));
}

void TopBar_SoundManager::PlayReviveSfx(int soundIndex) {
  Audio().PlayOneShot(kRevive.At(soundIndex));
}

}  // namespace mm
