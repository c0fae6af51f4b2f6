#pragma once

namespace mm {

// What a won level pays, in stars and in disco balls alike, by its three causes.
struct LevelReward {
  int difficultyMultiplier = 1;
  int cardFactor = 1;
  // 2 while the double-rewards timer runs.
  int timerMultiplier = 1;

  int Amount() const { return difficultyMultiplier * cardFactor * timerMultiplier; }
};

}  // namespace mm
