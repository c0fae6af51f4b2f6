/*
 * Works out a wave's format and length from its header and the file's size, and copies out its
 * samples.
 */
#include "engine/audio/wave_file.h"

#include <cstring>

namespace mm {
namespace {

constexpr size_t kChannelsOffset = 22;
constexpr size_t kSampleRateOffset = 24;

// Copied bytewise, as the field may be unaligned; the caller checks that the header is long
// enough.
template <class T>
T FieldAt(std::string_view header, size_t offset) {
  T value;
  std::memcpy(&value, header.data() + offset, sizeof value);
  return value;
}

}  // namespace

std::shared_ptr<SoundData> DescribeWave(std::string_view header, size_t fileBytes) {
  if (header.size() < kWaveHeaderBytes || fileBytes <= kWaveHeaderBytes) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->channels = FieldAt<std::int16_t>(header, kChannelsOffset);
  sound->sampleRate = FieldAt<std::int32_t>(header, kSampleRateOffset);
  if (sound->channels <= 0 || sound->sampleRate <= 0) return nullptr;
  // A stereo file of 176444 bytes at 44100 Hz has 88200 samples, so it lasts 1 second.
  const size_t count = (fileBytes - kWaveHeaderBytes) / sizeof(std::int16_t);
  sound->seconds = static_cast<float>(count) / sound->channels / sound->sampleRate;
  return sound;
}

std::shared_ptr<const SoundSamples> WaveSamples(std::string_view file) {
  if (!DescribeWave(file, file.size())) return nullptr;
  // The division drops an odd last byte, so the copy stays within the file.
  auto samples =
      std::make_shared<SoundSamples>((file.size() - kWaveHeaderBytes) / sizeof(std::int16_t));
  std::memcpy(samples->data(), file.data() + kWaveHeaderBytes,
              samples->size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace mm
