#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mm {

// Plays seeds 1 to `games` of one level and counts the wins. With a `seedFolder`, the first winning
// seed is written there as `NNN`, the file that a game's tests replay.
int CountWins(int level, int games, const std::function<bool(uint64_t seed)>& play,
              const std::string& seedFolder = {});

}  // namespace mm
