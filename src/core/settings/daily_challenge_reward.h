#pragma once

#include "platform/json.h"

namespace mm {

// A row of "daily_rewards_settings".
struct DailyChallengeReward {
  int id = 0;
  // A DAILY_CHALLENGE_REWARD, which is not numbered like REWARD_TYPE.
  int type = 0;
  // The card type, gift box or booster.
  int source = 0;
  // Seconds for the timed rewards.
  int amount = 0;
  bool isStreakReward = false;

  void Fields(JsonFields& f) {
    f("id", id);
    f("type", type);
    f("source", source);
    f("amount", amount);
    f("streak_reward", isStreakReward);
  }
};

}  // namespace mm
