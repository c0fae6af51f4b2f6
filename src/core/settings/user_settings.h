#pragma once

#include <vector>

#include "core/settings/fans_party.h"
#include "platform/json.h"

namespace mm {

// The disco balls that a won level from `from` to `to`, both included, pays.
struct DiscoballPrize {
  int from = 0;
  int to = 0;
  float value = 0;

  void Fields(JsonFields& f) {
    f("from", from);
    f("to", to);
    f("value", value);
  }
};

// What a new player starts with, and general tuning. Durations are in seconds, prices in cash.
struct UserSettings {
  int default_stars = 0;
  int default_cash = 0;
  int default_pack = 0;         // The cards in a pack.
  int default_pack_timer = 0;   // The period of the free-card timer.
  int first_pack_timer = 0;     // The unlimited-card time of the first pack.
  int cards_amount_return = 0;  // The cards that each period gives back.
  int current_scene = 0;
  int scene_progress = 0;
  int replay_level = 0;
  std::vector<int> reviveCosts;  // By the number of fails in the level; the last one repeats.
  int pack_refill = 0;
  int default_scene_gift_id = 0;
  std::vector<DiscoballPrize> discoball_prize;
  int review_prompt_task_id = 0;
  int guestsPerEngagement = 0;
  std::vector<FanBooster> fanBoosters;
  int fail_counter_limit = 0;  // Deals without a win before a level is skipped.
  int promotion_unlock = 0;    // In disco balls.
  int connection_gift = 0;
  std::vector<int> dailyChallengeFixedTimes;

  void Fields(JsonFields& f) {
    f("default_stars", default_stars);
    f("default_cash", default_cash);
    f("default_pack", default_pack);
    f("default_pack_timer", default_pack_timer);
    f("first_pack_timer", first_pack_timer);
    f("cards_amount_return", cards_amount_return);
    f("current_scene", current_scene);
    f("scene_progress", scene_progress);
    f("replay_level", replay_level);
    f("revive_costs", reviveCosts);
    f("pack_refill", pack_refill);
    f("default_scene_gift_id", default_scene_gift_id);
    f("discoball_prize", discoball_prize);
    f("review_prompt_task_id", review_prompt_task_id);
    f("guests_per_engagement", guestsPerEngagement);
    f("fan_boosters", fanBoosters);
    f("fail_counter_limit", fail_counter_limit);
    f("promotion_unlock", promotion_unlock);
    f("connection_gift", connection_gift);
    f("daily_challenge_fixed_times", dailyChallengeFixedTimes);
  }
};

}  // namespace mm
