#pragma once

#include <string>
#include <vector>
#include "tools/bake_sounds/score.h"

namespace mm::baking {

inline constexpr int kSampleRate = 32000;

struct Recording {
  int channels = 2;
  // Interleaved; full scale is 1.
  std::vector<float> samples;
  // Where the written notes end and only their ringing goes on.
  size_t writtenFrames = 0;
};

// Mixes down, trims or closes the loop, and sets the level. Throws ScoreError on silence.
Recording Master(Recording raw, const Sound& sound);
// 16-bit PCM with the canonical 44-byte header.
std::string EncodeWav(const Recording& recording);

}  // namespace mm::baking
