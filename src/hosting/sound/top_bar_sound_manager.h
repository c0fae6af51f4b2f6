#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace mm {

// The sounds that all games share. Reach it with `Get`; a game's root makes one for its scene.
class TopBar_SoundManager : public Object {
 public:
  enum MovesSfx { kMoveSpent, kMoveWon, kLowMoves };

  // "levelFail", "tutorialHand", "tileMerge"; by index "goalCompleted", "goalUpdated", "x2Booster",
  // "streakComplete", "combos"; and "chainReaction", whose index counts from 1.
  void PlaySound(const std::string& soundName, int soundIndex = 0, float soundDelay = 0);
  void tutorialTap() { PlaySound("tutorialHand"); }
  void PlayMovesSfx(int soundIndex);
  void PlayReviveSfx(int soundIndex);

 private:
  void Build() override;
  void PlayNow(const std::string& soundName, int soundIndex);

  Ref<AudioSource> audioSrc;
};

}  // namespace mm
