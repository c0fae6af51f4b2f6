#pragma once

#include <vector>

namespace mm {

class Random;
struct Pack;

// The tier that a roll from 0 to 100 draws from the pack's table.
int TierForRoll(const Pack& pack, float roll);

// The tier of every card of one pack: the guaranteed ones, then random ones up to its size.
// `replaceRegulars` promotes each REGULAR to SILVER.
std::vector<int> DrawPack(const Pack& pack, bool replaceRegulars, Random& random);

}  // namespace mm
