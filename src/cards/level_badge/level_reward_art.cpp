#include "cards/level_badge/level_reward_art.h"

#include <iterator>

#include "cards/progression/progression_level.h"

namespace mm {
namespace {

struct FeatureArt {
  const char* image;
  const char* name;
};

// By FEATURES value.
constexpr FeatureArt kFeatureArt[] = {
    {"Boosters/booster_NeonSign", "Text/Text_NeonSign"},
    {"Boosters/booster_Shaker", "Text/Text_Shaker"},
    {"Boosters/booster_Firecracker", "Text/Text_Firecracker"},
    {"Boosters/booster_DiscoBall", "Text/Text_Discoball"},
    {"Boosters/booster_Joker", "Text/Text_Joker"},
    {"Boosters/booster_VinylPlayer", "Text/Text_VinylPlayer"},
    {"Boosters/reward_social", "Text/Text_social"},
    {"Boosters/cards_Silver", "Text/Cards_Silver"},
    {"Boosters/cards_Gold", "Text/Cards_Gold"},
    {"Boosters/cards_Diamond", "Text/Cards_Diamond"},
    {"Boosters/reward_DailyChallenge", "Text/DailyChallenge"},
    {"Boosters/reward_Events", "Text/Events"},
    {"Boosters/reward_Leaderboard", "Text/Leaderboard"},
};

}  // namespace

LevelRewardArt RewardArtOf(const ProgressionLevel& row) {
  if (row.unlockFeatureId >= 0 && row.unlockFeatureId < std::ssize(kFeatureArt)) {
    const FeatureArt& art = kFeatureArt[row.unlockFeatureId];
    return {art.image, art.name};
  }
  if (row.levelUpRewards.empty()) return {};
  const int value = row.FirstReward().value;
  if (row.IsCashReward()) {
    const int shown = value == 1000 || value == 2500 ? value : 5000;
    return {"cards/cash_prize", "Text/" + std::to_string(shown)};
  }
  return {"Boosters/Decks/" + std::to_string(value), "Text/Decks/" + std::to_string(value)};
}

}  // namespace mm
