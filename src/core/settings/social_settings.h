/*
 * Carries the tuning numbers of friend battles between JSON and plain integers, which are 0 until
 * read.
 */
#pragma once

#include "platform/json.h"

namespace mm {

// The "social_settings" section. Upper bounds of levels and jumps are exclusive.
struct SocialSettings {
  int freeBattlesAmount = 0;
  int battleCost = 0;
  int battleInitPrize = 0;
  int battlePrizePerRound = 0;
  // With a minimum of 3 and a maximum of 6 the range covers 3, 4 and 5; equal bounds leave it
  // empty.
  int firstRoundMin = 0;
  int firstRoundMax = 0;
  int roundJumpMin = 0;
  int roundJumpMax = 0;
  int maxBattlePrize = 0;
  int giftRewardCashBack = 0;

  void Fields(JsonFields& f) {
    f("free_battles_amount", freeBattlesAmount);
    f("battle_cost", battleCost);
    f("battle_init_prize", battleInitPrize);
    f("battle_prize_per_round", battlePrizePerRound);
    f("first_round_min", firstRoundMin);
    f("first_round_max", firstRoundMax);
    f("round_jump_min", roundJumpMin);
    f("round_jump_max", roundJumpMax);
    f("max_battle_prize", maxBattlePrize);
    f("gift_reward_cashback", giftRewardCashBack);
  }
};

}  // namespace mm
