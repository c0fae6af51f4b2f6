#pragma once

#include <optional>
#include <string>

namespace mm {

struct Reward;
struct Tournament;

// How a leaderboard row shows a place: a trophy for the first three, the number for the rest, in
// a smaller font as it grows longer.
struct RankPlace {
  static constexpr int kTrophies = 3;
  static constexpr float kFourDigitsSize = 45;
  static constexpr float kLongSize = 38;

  static bool HasTrophy(int rank) { return rank >= 1 && rank <= kTrophies; }
  // `authored` for one or two digits.
  static float FontSize(int rank, float authored);
};

// A player's name as a row shows it: no more than 12 characters.
std::string RowName(const std::string& name);

// The index in the event's prizes of the first one for that place, or -1.
int RewardIndexOf(const Tournament& tournament, int place);

}  // namespace mm
