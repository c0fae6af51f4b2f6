#pragma once

#include <memory>
#include <vector>

#include "core/settings/consts.h"
#include "core/settings/store_item.h"
#include "platform/json.h"

namespace mm {

struct BoardSpot {
  // Its place on the ring, from 1.
  int order = 0;
  SPOT_TYPES type = SPOT_TYPES::EMPTY;
  // Pays when passed, rather than when landed on.
  bool pass = false;

  void Fields(JsonFields& f) {
    f("spot_order", order);
    f("type", type);
    f("pass", pass);
  }
};

// How strongly the die favours the faces that land on one type of spot.
struct WeightedDie {
  SPOT_TYPES SpotType = SPOT_TYPES::EMPTY;
  int Weight = 0;

  void Fields(JsonFields& f) {
    f("type", SpotType);
    f("weight", Weight);
  }
};

// Amounts of timed rewards are minutes.
struct BoardReward {
  REWARD_TYPE Type = REWARD_TYPE::CASH;
  int Source = 0;
  int Amount = 0;

  void Fields(JsonFields& f) {
    f("type", Type);
    f("source", Source);
    f("amount", Amount);
  }
};

struct WeightedBoardReward {
  BoardReward Reward;
  int Weight = 0;

  void Fields(JsonFields& f) {
    f("reward", Reward);
    f("weight", Weight);
  }
};

// The board that a VIP week starts on, and that stands in for a board that is gone.
inline constexpr int kFirstBoardId = 1;

// One board of the "board_settings" list.
struct BoardSystemDto {
  int BoardId = 0;
  std::vector<BoardSpot> Spots;
  std::vector<WeightedDie> Dice;
  // The board's dice offer, if it has one.
  std::shared_ptr<mm::StoreItem> StoreItem;
  int CashSpotAmount = 0;
  std::vector<WeightedBoardReward> Rewards;
  int PassMilestoneAmount = 0;
  int LandOnCollectAmount = 0;

  void Fields(JsonFields& f) {
    f("board_id", BoardId);
    f("spots", Spots);
    f("dice", Dice);
    f("store_item", StoreItem);
    f("cash_spot_amount", CashSpotAmount);
    f("rewards", Rewards);
    f("pass_milestone_amount", PassMilestoneAmount);
    f("land_on_collect_amount", LandOnCollectAmount);
  }
};

}  // namespace mm
