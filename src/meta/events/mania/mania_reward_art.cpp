/*
 * Maps a reward's kind to the path of its picture, numbering gift boxes, cards and packs by the
 * reward's source, so a pack with source 3 gives Rewards/Packs/pack_3.
 */
#include "meta/events/mania/mania_reward_art.h"

#include <string>

#include "core/data/data_manager.h"
#include "core/settings/game_booster.h"
#include "core/settings/reward.h"

namespace mm {
namespace {

constexpr int kBoostersGame = 1;

std::string Numbered(const std::string& prefix, int number) {
  return prefix + std::to_string(number);
}

}  // namespace

Sprite ManiaRewardArt(const Object& context, const Reward& reward) {
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      return "Rewards/Cash/cash";
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      return Numbered("Rewards/GiftBoxes/giftbox_", reward.rewardSource);
    case TOURNAMENT_REWARD_TYPE::CARD:
      return Numbered("Rewards/Cards/card_", reward.rewardSource);
    case TOURNAMENT_REWARD_TYPE::PACK:
      return Numbered("Rewards/Packs/pack_", reward.rewardSource);
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      return "Rewards/x2";
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER: {
      const std::optional<GameBooster> booster =
          context.Get<DataManager>().getGameBoosterById(reward.rewardSource, kBoostersGame);
      // An id that the data manager doesn't know gives an empty sprite, so the caller keeps the
      // picture it already shows instead of asking for one that has no booster behind it.
      return booster ? Numbered("Rewards/Boosters/booster_", booster->id) : Sprite();
    }
    default:
      return {};
  }
}

}  // namespace mm
