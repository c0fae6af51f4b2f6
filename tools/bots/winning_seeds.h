#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mm {

// Writes `seed` to `seedFolder` as `NNN`, the file that a game's tests replay for `level`.
void RecordWinningSeed(const std::string& seedFolder, int level, uint64_t seed);

// Plays seeds 1 to `games` of one level and counts the wins. With a `seedFolder`, the first winning
// seed is recorded there.
int CountWins(int level, int games, const std::function<bool(uint64_t seed)>& play,
              const std::string& seedFolder = {});

}  // namespace mm
