/*
 * Turns the raw stereo output of the synthesizer into a finished sound and encodes it as WAV
 * bytes. Mastering mixes down first, then either folds the ringing of a loop back over its start
 * or trims and fades the end, and sets the level last, because the earlier steps change the peak.
 * Silence is refused both before and after the length is changed.
 */
#include "tools/bake_sounds/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mm::baking {
namespace {

constexpr float kSilentPeak = 1e-4f;
// A tail this far below the peak is not heard in a game.
constexpr double kTailDb = -48;
constexpr double kFadeShare = 0.25;

// Amplitude, not power: -20 dB is 0.1, and -6 dB is about 0.5.
float Gain(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void MixToMono(Recording& recording) {
  std::vector<float>& samples = recording.samples;
  for (size_t frame = 0; frame < samples.size() / 2; ++frame) {
    // Works in place, as the frame written is never ahead of the two samples read.
    samples[frame] = (samples[2 * frame] + samples[2 * frame + 1]) / 2;
  }
  samples.resize(samples.size() / 2);
  recording.channels = 1;
}

// What rings past the end of a loop is heard over its beginning.
void FoldTail(Recording& recording) {
  std::vector<float>& samples = recording.samples;
  const size_t length = recording.writtenFrames * recording.channels;
  for (size_t i = length; i < samples.size(); ++i) {
    // The length is a whole number of frames, so the remainder keeps left and right apart. A tail
    // longer than the loop wraps more than once: with a length of 32000, sample 70000 lands on
    // 6000.
    samples[i % length] += samples[i];
  }
  samples.resize(length);
}

void TrimTail(std::vector<float>& mono, std::optional<double> maxSeconds) {
  const float floor = Peak(mono) * Gain(kTailDb);
  // Stops at the peak at the latest. The samples must not be empty or all zero, which RequireSound
  // has made sure of.
  while (std::abs(mono.back()) < floor) {
    mono.pop_back();
  }
  if (maxSeconds)
    mono.resize(std::min(mono.size(), static_cast<size_t>(*maxSeconds * kSampleRate)));
  const auto fade = static_cast<size_t>(static_cast<double>(mono.size()) * kFadeShare);
  // A straight fade over the last quarter that ends on exactly 0, so the cut makes no click. Of
  // 1000 samples the last 250 are scaled, from 249/250 down to 0.
  for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    mono[mono.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
  }
}

void RequireSound(const Recording& recording, const Sound& sound) {
  if (Peak(recording.samples) < kSilentPeak)
    throw ScoreError(sound.line, sound.name + " is silent");
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes += static_cast<char>(value >> (8 * i));
  }
}

}  // namespace

Recording Master(Recording raw, const Sound& sound) {
  if (!sound.stereo) MixToMono(raw);
  RequireSound(raw, sound);
  if (sound.loops) {
    FoldTail(raw);
  } else {
    TrimTail(raw.samples, sound.maxSeconds);
  }
  // A short maximum can cut away all that was audible, for example after an opening rest. The
  // division by the peak below would then blow up noise or divide by zero.
  RequireSound(raw, sound);
  // The level sets the loudest sample: at -6 dB it ends up near 0.5.
  const float gain = Gain(sound.levelDb) / Peak(raw.samples);
  for (float& sample : raw.samples) {
    sample *= gain;
  }
  return raw;
}

std::string EncodeWav(const Recording& recording) {
  constexpr int kSampleBytes = 2;
  constexpr int kFormatBytes = 16;
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kPcm = 1;
  const auto dataBytes = static_cast<uint32_t>(recording.samples.size() * kSampleBytes);
  const int frameBytes = recording.channels * kSampleBytes;

  std::string wav = "RIFF";
  AppendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, kFormatBytes, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, recording.channels, 2);
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * frameBytes, 4);
  AppendLittleEndian(wav, frameBytes, 2);
  AppendLittleEndian(wav, 8 * kSampleBytes, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (const float sample : recording.samples) {
    // Negative samples wrap to unsigned, and their low two bytes are the two's complement that PCM
    // wants: -1 becomes FF FF. Levels stop at -1 dB, so the product stays within 16 bits.
    AppendLittleEndian(wav, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
  }
  return wav;
}

}  // namespace mm::baking
