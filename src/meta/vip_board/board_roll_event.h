/*
 * Gathers what one move did and writes it out as JSON fields. BoardService sets originTileId and
 * dashRoll while the old spot is still the current one, and SetResult fills in the rest after the
 * move.
 */
#pragma once

#include <optional>

#include "core/settings/board_system_dto.h"

namespace mm {

// The analytics body of one move.
struct BoardRollEvent {
  int originTileId = 0;
  int resultTileId = 0;
  SPOT_TYPES resultTileType = SPOT_TYPES::EMPTY;
  int rollResult = 0;
  // What the spot reached paid: a REWARD_TYPE, or -1 for nothing.
  int rewardType = -1;
  int rewardAmount = 0;
  bool boardMultiplier = false;
  bool dashRoll = false;

  void SetResult(int tileId, SPOT_TYPES tileType, int steps, bool isMultiplied,
                 const std::optional<BoardReward>& reward, int rewardsMultiplier) {
    resultTileId = tileId;
    resultTileType = tileType;
    rollResult = steps;
    boardMultiplier = isMultiplied;
    // Without a reward the defaults stay: type -1 and amount 0.
    if (!reward) return;
    rewardType = static_cast<int>(reward->Type);
    // The reward comes with its plain amount: 50 with a multiplier of 2 is sent as 100.
    rewardAmount = reward->Amount * rewardsMultiplier;
  }

  void Fields(JsonFields& f) {
    f("origin_tile_id", originTileId);
    f("result_tile_id", resultTileId);
    f("result_tile_type", resultTileType);
    f("roll_result", rollResult);
    f("reward_type", rewardType);
    f("reward_amount", rewardAmount);
    f("board_multiplier", boardMultiplier);
    f("dash_roll", dashRoll);
  }
};

}  // namespace mm
