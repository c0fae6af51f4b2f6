/*
 * Sets how often the bot should win a level and turns that share into a number of moves, using the
 * moves that measured games needed.
 */
#include "tools/levels/tune_connect_dots/difficulty.h"

#include <algorithm>
#include <cmath>

#include "games/connect_dots/tutorials/lessons.h"

namespace mm::connect_dots {
namespace {

constexpr int kLastEasyLevel = 10;
constexpr int kLastLevel = 80;
constexpr double kFirstRate = 0.92;
constexpr double kLastRate = 0.65;
constexpr int kHardLevelEvery = 5;
constexpr double kHardLevelDip = 0.1;
// Where nobody should lose, a beginner gets this many moves more than the bot nearly always needs.
constexpr int kSpareMoves = 9;
constexpr double kNearlyAlways = 0.92;

}  // namespace

double WantedWinRate(int level) {
  if (level <= kLastEasyLevel || SpotlightLessonOf(level)) return 1;
  const double progress =
      std::min(1.0, static_cast<double>(level - kLastEasyLevel) / (kLastLevel - kLastEasyLevel));
  const double dip = level % kHardLevelEvery == 0 ? kHardLevelDip : 0;
  // Level 45 is halfway from 10 to 80, which gives 0.785, and as a fifth level it drops to 0.685.
  return std::lerp(kFirstRate, kLastRate, progress) - dip;
}

int MovesFor(std::vector<int> movesNeeded, double winRate) {
  // A rate of 1 takes the moves for 0.92 and adds nine.
  if (winRate >= 1) return MovesFor(movesNeeded, kNearlyAlways) + kSpareMoves;
  std::ranges::sort(movesNeeded);
  const auto wins =
      static_cast<size_t>(std::ceil(winRate * static_cast<double>(movesNeeded.size())));
  // The list must not be empty and the rate must be above 0. For 20 games at 0.785, 15.7 rounds up
  // to 16, so the sixteenth smallest count is returned.
  return movesNeeded[wins - 1];
}

}  // namespace mm::connect_dots
