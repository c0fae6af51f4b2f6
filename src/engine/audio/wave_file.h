#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/voice.h"

namespace mm {

// The baker writes 16-bit PCM behind the canonical header.
constexpr size_t kWaveHeaderBytes = 44;

// What a wave's header and the file's length tell, without the samples; null when it is no wave.
std::shared_ptr<SoundData> DescribeWave(std::string_view header, size_t fileBytes);

// The samples of a whole wave file; null when it is no wave.
std::shared_ptr<const SoundSamples> WaveSamples(std::string_view file);

}  // namespace mm
