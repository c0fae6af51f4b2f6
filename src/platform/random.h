#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace mm {

// Random numbers that depend on the seed alone, whatever the compiler or standard library.
class Random {
 public:
  // Without a seed, one is taken from the system.
  explicit Random(std::optional<uint64_t> seed = std::nullopt);

  // From min up to but excluding max; min when max <= min.
  int Range(int min, int max);
  float Range(float min, float max);
  // From 0 up to but excluding 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }
  uint64_t Next();
  // A version 4 identifier in lower case with dashes. Not for secrets: see SecureToken.
  std::string Uuid();

  // One element of a list, which must not be empty.
  template <typename List>
  auto Pick(const List& list) {
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

  template <typename List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      using std::swap;
      swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  uint64_t _state;
};

// 32 hexadecimal digits from the system's entropy source, whatever the seed.
std::string SecureToken();

}  // namespace mm
