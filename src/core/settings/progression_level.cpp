/*
 * Converts level rows between the settings' form and the app's own, and tells what a row gives. On
 * the way in, a row that unlocks no feature may get its display name from its first reward; on the
 * way out, the name is written as it then stands.
 */
#include "core/settings/progression_level.h"

#include "core/settings/consts.h"
#include "core/settings/custom_deck.h"
#include "platform/strings.h"

namespace mm {
namespace {

std::string DeckName(int deckId, const UserDecksDto& decks) {
  for (const CustomDeckDto& deck : decks.decks_list) {
    if (deck.id == deckId) return deck.deckName;
  }
  // An id that matches no deck gives an empty name.
  return {};
}

std::string DisplayName(const ProgressionLevelDto& dto, const UserDecksDto& decks) {
  // Testing for an empty list here also keeps the front() below valid.
  if (dto.unlockFeatureId != kNoFeature || dto.levelUpRewards.empty()) return dto.featureName;
  const RewardItem& reward = dto.levelUpRewards.front();
  switch (static_cast<REWARD_TYPE>(reward.type)) {
    case REWARD_TYPE::DECK:
      return DeckName(reward.value, decks);
    case REWARD_TYPE::CASH:
      return WithThousands(reward.value);
    default:
      return dto.featureName;
  }
}

}  // namespace

// A range test, which relies on the booster features being numbered without a gap or a stranger
// between these two.
bool ProgressionLevel::UnlocksBooster() const {
  return unlockFeatureId >= static_cast<int>(FEATURES::BOOSTER_NEON) &&
         unlockFeatureId <= static_cast<int>(FEATURES::BOOSTER_ROTATE);
}

bool ProgressionLevel::IsCashReward() const {
  return !HasFeature() && FirstReward().type == static_cast<int>(REWARD_TYPE::CASH);
}

RewardItem ProgressionLevel::FirstReward() const {
  return levelUpRewards.empty() ? RewardItem() : levelUpRewards.front();
}

ProgressionLevel ProgressionLevel::DtoToProgressionLevel(const ProgressionLevelDto& dto,
                                                         const UserDecksDto& decks) {
  // Designated initializers must follow the order in which the struct declares its members, so
  // reordering those means reordering these.
  return {.level = dto.level,
          .discoballs = dto.discoballs,
          .unlockFeatureId = dto.unlockFeatureId,
          .featureName = DisplayName(dto, decks),
          .levelUpRewards = dto.levelUpRewards,
          .isUnlocked = dto.isUnlocked,
          .isOnBoardingComplete = dto.isOnBoardingComplete};
}

ProgressionLevelDto ProgressionLevel::ProgressionLevelToDto(const ProgressionLevel& row) {
  return {.level = row.level,
          .discoballs = row.discoballs,
          .unlockFeatureId = row.unlockFeatureId,
          .featureName = row.featureName,
          .levelUpRewards = row.levelUpRewards,
          .isUnlocked = row.isUnlocked,
          .isOnBoardingComplete = row.isOnBoardingComplete};
}

}  // namespace mm
