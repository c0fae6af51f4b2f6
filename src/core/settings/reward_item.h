#pragma once

#include "platform/json.h"

namespace mm {

// One reward of the settings, a level-up, a tournament collectable or a daily challenge.
struct RewardItem {
  int id = 0;
  int type = 0;    // A REWARD_TYPE value.
  int value = 0;   // The amount, or the seconds of a timed reward.
  int source = 0;  // The card type or booster id that the reward is about.
  int factor = 0;

  void Fields(JsonFields& f) {
    f("id", id);
    f("type", type);
    f("value", value);
    f("source", source);
    f("factor", factor);
  }
};

}  // namespace mm
