/*
 * Plays seeds in rising order and keeps the first that wins in a small file per level.
 */
#include "tools/bots/winning_seeds.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/files.h"

namespace mm {

void RecordWinningSeed(const std::string& seedFolder, int level, uint64_t seed) {
  // Padded to three digits, so level 7 is written to `007`.
  const std::string path = fmt::format("{}/{:03}", seedFolder, level);
  if (!WriteFileAtomically(path, fmt::format("{}\n", seed))) {
    throw std::runtime_error("cannot write " + path);
  }
}

int CountWins(int level, int games, const std::function<bool(uint64_t seed)>& play,
              const std::string& seedFolder) {
  int wins = 0;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(games); ++seed) {
    // `play` stands first, so every seed is played even after one is recorded.
    if (play(seed) && ++wins == 1 && !seedFolder.empty())
      RecordWinningSeed(seedFolder, level, seed);
  }
  return wins;
}

}  // namespace mm
