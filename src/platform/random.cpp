/*
 * Derives its numbers from a single 64-bit state that Next advances, so equal seeds and equal
 * calls give equal results. SecureToken bypasses that state and draws on the system.
 */
#include "platform/random.h"

#include <fmt/format.h>
#include <random>

namespace mm {
namespace {

uint64_t SystemEntropy() {
  std::random_device device;
  return std::uniform_int_distribution<uint64_t>()(device);
}

}  // namespace

Random::Random(std::optional<uint64_t> seed) : _state(seed ? *seed : SystemEntropy()) {}

// SplitMix64: neighbouring seeds give unrelated sequences.
uint64_t Random::Next() {
  uint64_t mixed = (_state += 0x9E3779B97F4A7C15);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min may overflow an int. From -2 to 3 the span is 5, so a draw of 13
  // gives -2 + 3 = 1.
  const uint64_t span = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 significant bits, so the largest draw stays just below 1 instead of rounding
  // up.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

std::string Random::Uuid() {
  std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  constexpr char kDigits[] = "0123456789abcdef";
  for (char& character : text) {
    if (character == 'x') character = kDigits[Range(0, 16)];
    // The version 4 layout allows only 8, 9, a or b here.
    if (character == 'y') character = kDigits[Range(8, 12)];
  }
  return text;
}

std::string SecureToken() {
  return fmt::format("{:016x}{:016x}", SystemEntropy(), SystemEntropy());
}

}  // namespace mm
