#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/reward_item.h"
#include "platform/json.h"

namespace mm {

struct UserDecksDto;

// The `unlockFeatureId` of a row that only pays a reward.
inline constexpr int kNoFeature = -1;

struct ProgressionLevelDto {
  int level = 0;
  int discoballs = 0;
  int unlockFeatureId = 0;
  std::string featureName;
  std::vector<RewardItem> levelUpRewards;
  bool isUnlocked = false;
  bool isOnBoardingComplete = false;

  void Fields(JsonFields& f) {
    f("level", level);
    f("discoballs", discoballs);
    f("unlock_feature_id", unlockFeatureId);
    f("feature_name", featureName);
    f("level_up_rewards", levelUpRewards);
    f("isUnlocked", isUnlocked);
    f("isOnBoardingComplete", isOnBoardingComplete);
  }
};

struct ProgressionSystemDto {
  std::vector<ProgressionLevelDto> progression_table;
  std::optional<std::vector<ProgressionLevelDto>> progression_table_experiment;

  void Fields(JsonFields& f) {
    f("progression_table", progression_table);
    f("progression_table_experiment", progression_table_experiment);
  }
};

// One player level. Its feature or reward is earned on leaving it for the next.
struct ProgressionLevel {
  int level = 0;
  int discoballs = 0;  // The total needed to be at this level.
  int unlockFeatureId = kNoFeature;
  std::string featureName;
  std::vector<RewardItem> levelUpRewards;
  bool isUnlocked = false;
  bool isOnBoardingComplete = false;

  bool HasFeature() const { return unlockFeatureId != kNoFeature; }
  bool UnlocksBooster() const;
  // The row unlocks nothing and its first reward is cash.
  bool IsCashReward() const;
  // All zeroes when the row has no reward.
  RewardItem FirstReward() const;

  // `decks` names the rows whose reward is a deck.
  static ProgressionLevel DtoToProgressionLevel(const ProgressionLevelDto& dto,
                                                const UserDecksDto& decks);
  static ProgressionLevelDto ProgressionLevelToDto(const ProgressionLevel& row);

  // The form stored under "progression_level".
  void Fields(JsonFields& f) {
    f("level", level);
    f("discoballs", discoballs);
    f("unlockFeatureId", unlockFeatureId);
    f("featureName", featureName);
    f("isUnlocked", isUnlocked);
    f("isOnBoardingComplete", isOnBoardingComplete);
    f("levelUpRewards", levelUpRewards);
  }
};

}  // namespace mm
