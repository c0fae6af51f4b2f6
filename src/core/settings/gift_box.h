/*
 * Describes a gift box as an amount of cash plus a list of boosters, each with an id and a value,
 * and maps both to JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

struct BoosterReward {
  int booster_id = 0;
  int value = 0;

  void Fields(JsonFields& f) {
    f("booster_id", booster_id);
    f("value", value);
  }
};

struct GiftBox {
  int id = 0;
  int cash = 0;
  std::string name;
  std::vector<BoosterReward> booster_rewards;

  void Fields(JsonFields& f) {
    f("id", id);
    f("cash", cash);
    f("name", name);
    f("booster_rewards", booster_rewards);
  }
};

}  // namespace mm
