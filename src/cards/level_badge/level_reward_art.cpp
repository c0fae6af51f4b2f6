/*
 * Maps a completed level to the names of its picture, flash mask and title picture. An unlocked
 * feature comes first, then the first entry of the reward list, as cash or as a deck; a level with
 * neither gets three empty names.
 */
#include "cards/level_badge/level_reward_art.h"

#include <iterator>

#include "core/settings/progression_level.h"

namespace mm {
namespace {

constexpr const char* kCashPrize = "cards/cash_prize";

struct FeatureArt {
  const char* image;
  const char* mask;
  const char* name;
};

// By FEATURES value.
constexpr FeatureArt kFeatureArt[] = {
    {"Boosters/booster_NeonSign", "Boosters/booster_NeonSign_mask", "Text/Text_NeonSign"},
    {"Boosters/booster_Shaker", "Boosters/booster_Shaker_mask", "Text/Text_Shaker"},
    {"Boosters/booster_Firecracker", "Boosters/booster_Firecracker_mask", "Text/Text_Firecracker"},
    {"Boosters/booster_DiscoBall", "Boosters/booster_DiscoBall_mask", "Text/Text_Discoball"},
    {"Boosters/booster_Joker", "Boosters/booster_Joker_mask", "Text/Text_Joker"},
    {"Boosters/booster_VinylPlayer", "Boosters/booster_VinylPlayer_mask", "Text/Text_VinylPlayer"},
    {"Boosters/reward_social", "Boosters/reward_social_Mask", "Text/Text_social"},
    {"Boosters/cards_Silver", "Boosters/cards_Silver_mask", "Text/Cards_Silver"},
    {"Boosters/cards_Gold", "Boosters/cards_Gold_mask", "Text/Cards_Gold"},
    {"Boosters/cards_Diamond", "Boosters/cards_Diamond_mask", "Text/Cards_Diamond"},
    {"Boosters/reward_DailyChallenge", "Boosters/reward_DailyChallenge_mask",
     "Text/DailyChallenge"},
    {"Boosters/reward_Events", "Boosters/reward_Events_mask", "Text/Events"},
    {"Boosters/reward_Leaderboard", "Boosters/reward_Leaderboard_mask", "Text/Leaderboard"},
};

// Only three amounts have a picture; the largest stands for any other.
std::string CashName(int amount) {
  switch (amount) {
    case 1000:
      return "Text/1000";
    case 2500:
      return "Text/2500";
    default:
      return "Text/5000";
  }
}

}  // namespace

LevelRewardArt RewardArtOf(const ProgressionLevel& row) {
  // The table has 13 rows, so ids 0 to 12 are looked up in it; any other id falls through to the
  // reward list.
  if (row.unlockFeatureId >= 0 && row.unlockFeatureId < std::ssize(kFeatureArt)) {
    const FeatureArt& art = kFeatureArt[row.unlockFeatureId];
    return {art.image, art.mask, art.name};
  }
  // Comes before FirstReward, so that is asked only when there is an entry. LevelUpBadge hides its
  // reward group when the image name is empty.
  if (row.levelUpRewards.empty()) return {};
  const int value = row.FirstReward().value;
  // The cash picture is its own mask.
  if (row.IsCashReward()) return {kCashPrize, kCashPrize, CashName(value)};
  // A value of 7 gives Boosters/Decks/7, Boosters/Decks/7_mask and Text/Decks/7.
  const std::string deck = "Decks/" + std::to_string(value);
  return {"Boosters/" + deck, "Boosters/" + deck + "_mask", "Text/" + deck};
}

}  // namespace mm
