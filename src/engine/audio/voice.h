#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace mm {

using SoundSamples = std::vector<std::int16_t>;

struct SoundData {
  int channels = 1;
  int sampleRate = 0;
  float seconds = 0;
  // Null until read on the reader's thread, which the audio thread may be mixing meanwhile; null
  // for good while there is no device to play them.
  std::atomic<std::shared_ptr<const SoundSamples>> samples;
};

// One playing of a sound, as the game sees it.
struct Voice {
  std::shared_ptr<const SoundData> sound;
  PlayOptions options;
  float secondsPlayed = 0;
  bool muted = false, paused = false, finished = false;
  // What the mixer makes of all the above and of its own state.
  float gain = 0;
  bool held = false;
};

}  // namespace mm
