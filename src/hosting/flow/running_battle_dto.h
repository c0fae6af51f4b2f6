/*
 * Holds a battle as plain values, with the game reduced to its id, and maps each value to its JSON
 * key in Fields.
 */
#pragma once

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

// A battle on the wire and in storage, seen from one player's side.
struct RunningBattleDto {
  int battleId = 0;
  int opponentId = 0;
  BATTLE_RESULT opponentResult = BATTLE_RESULT::NOT_PLAYED;
  BATTLE_RESULT userResult = BATTLE_RESULT::NOT_PLAYED;
  int gameId = 0;
  int battleLevel = 0;
  // Zero here, while RunningBattle starts at 1; converting copies the number unchanged.
  int currentRound = 0;
  int rewardAmount = 0;
  bool isCompleted = false;
  bool isInitiator = false;
  int tokenBalance = 0;

  // The keys tie this to stored battles, so changing one cuts off data saved under the old key.
  void Fields(JsonFields& f) {
    f("battle_id", battleId);
    f("opponent_id", opponentId);
    f("opponent_result", opponentResult);
    f("user_result", userResult);
    f("game_id", gameId);
    f("level", battleLevel);
    f("current_round", currentRound);
    f("reward_amount", rewardAmount);
    f("is_completed", isCompleted);
    f("is_initiator", isInitiator);
    f("token_balance", tokenBalance);
  }
};

}  // namespace mm
