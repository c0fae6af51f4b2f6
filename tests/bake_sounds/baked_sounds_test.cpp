// Listens to the sounds that the build has baked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/files.h"
#include "platform/platform.h"
#include "tools/bake_sounds/recording.h"

namespace mm::baking {
namespace {

// Size of the plain WAV header; samples are taken to start right behind it.
constexpr size_t kHeaderBytes = 44;
constexpr size_t kChannelsByte = 22;
constexpr double kFullScale = 32768;

constexpr double kHighestPeakDb = -1;
constexpr double kFaintestDb = -45;
// The middle sound of every bank lies this close to one loudness.
constexpr double kUsualDb = -19;
constexpr double kBankToleranceDb = 4;

struct Levels {
  double peakDb;
  // The mean power of the loudest tenth of a second.
  double loudnessDb;
};

Levels Measure(const std::string& wav) {
  // The channels' samples are interleaved, so a tenth of a second of stereo holds twice as many
  // values as mono.
  const size_t window = kSampleRate / 10 * wav.at(kChannelsByte);
  std::vector<double> powers;
  double peak = 0, sum = 0, loudest = 0;
  for (size_t i = kHeaderBytes; i + 1 < wav.size(); i += 2) {
    // Little-endian 16 bits with the sign in the high byte: bytes 0x00 0x80 give -128 * 256 /
    // 32768 = -1.
    const double sample =
        (static_cast<int8_t>(wav[i + 1]) * 256 + static_cast<uint8_t>(wav[i])) / kFullScale;
    powers.push_back(sample * sample);
    sum += powers.back();
    // Keeps a running sum over the last window: once window + 1 powers are stored, the one at
    // index 0 leaves.
    if (powers.size() > window) sum -= powers[powers.size() - 1 - window];
    peak = std::max(peak, powers.back());
    // Divides by the full window even while it fills, so a sound shorter than a tenth of a second
    // measures quieter.
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  // Ten and not twenty, because both values are already squared: an amplitude of 0.5 has power
  // 0.25, about -6 dB.
  return {10 * std::log10(peak), 10 * std::log10(loudest)};
}

TEST(BakedSounds, AreAudibleUnclippedAndEvenAcrossBanks) {
  std::map<std::string, std::vector<double>> banks;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(FindAssetsDir() / "sounds")) {
    if (file.path().extension() != ".wav") continue;
    const Levels levels = Measure(ReadFile(file).value());
    EXPECT_LE(levels.peakDb, kHighestPeakDb) << file;
    EXPECT_GE(levels.loudnessDb, kFaintestDb) << file;
    // A bank is the name of the folder that holds the file.
    banks[file.path().parent_path().filename()].push_back(levels.loudnessDb);
  }
  // Without any sound the loops would check nothing and pass.
  ASSERT_FALSE(banks.empty());
  for (auto& [bank, loudness] : banks) {
    std::ranges::sort(loudness);
    EXPECT_NEAR(loudness[loudness.size() / 2], kUsualDb, kBankToleranceDb) << bank;
  }
}

}  // namespace
}  // namespace mm::baking
