/*
 * Turns a rank into a font size, a name into its short form and a place into a prize index,
 * without keeping any state.
 */
#include "meta/events/leaderboard_screen/rank_place.h"

#include <string>

#include "engine/text/utf8.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {
namespace {

constexpr size_t kNameLength = 12;

}  // namespace

float RankPlace::FontSize(int rank, float authored) {
  const size_t digits = std::to_string(rank).size();
  // 99 keeps the authored size, 100 and 1000 get 45, 10000 gets 38.
  if (digits >= 5) return kLongSize;
  if (digits >= 3) return kFourDigitsSize;
  return authored;
}

std::string RowName(const std::string& name) { return FirstCharacters(name, kNameLength); }

int RewardIndexOf(const Tournament& tournament, int place) {
  for (size_t index = 0; index < tournament.rewards.size(); ++index) {
    if (tournament.rewards[index].place == place) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace mm
