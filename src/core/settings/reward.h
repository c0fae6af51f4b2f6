#pragma once

#include "platform/json.h"

namespace mm {

// A prize of an event.
struct Reward {
  int place = 0;         // The rank that it pays; on a Mania ladder, the step.
  int rewardType = 0;    // A TOURNAMENT_REWARD_TYPE.
  int rewardSource = 0;  // The gift box, card type, pack or booster.
  int rewardAmount = 0;  // A count, or the minutes of a timed reward.
  int factor = 0;        // The target of a Mania step, in disco-ball prizes.

  void Fields(JsonFields& f) {
    f("place", place);
    f("reward_type", rewardType);
    f("reward_source", rewardSource);
    f("reward_amount", rewardAmount);
    f("factor", factor);
  }
};

}  // namespace mm
