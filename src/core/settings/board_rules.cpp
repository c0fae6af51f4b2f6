#include "core/settings/board_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/lists.h"

namespace mm {
namespace {

bool HasDieEntry(const BoardSystemDto& board, SPOT_TYPES type) {
  return Has(board.Dice, type, &WeightedDie::SpotType);
}

bool LacksLandingReward(const BoardSystemDto& board, SPOT_TYPES type) {
  const bool paysOnLanding =
      type == SPOT_TYPES::VIP_CARD || type == SPOT_TYPES::CASH_GUN || type == SPOT_TYPES::GIFT_BAG;
  return paysOnLanding && std::ranges::none_of(board.Rewards, [&](const auto& row) {
           return LandingPays(type, row.Reward.Type);
         });
}

std::optional<std::string> FindBoardProblem(const BoardSystemDto& board) {
  if (std::ssize(board.Spots) < kDashLookAhead) return "has too few spots";
  if (!HasDieEntry(board, SPOT_TYPES::VIP_DIE)) return "has no weight for staying put";
  int order = 0;
  for (const BoardSpot& spot : board.Spots) {
    if (spot.order != ++order) return fmt::format("has spot {} out of order", order);
    if (!HasDieEntry(board, spot.type)) return fmt::format("has no weight for spot {}", order);
    if (LacksLandingReward(board, spot.type)) {
      return fmt::format("has no reward for spot {}", order);
    }
  }
  const auto isNegative = [](const auto& row) { return row.Weight < 0; };
  if (std::ranges::any_of(board.Dice, isNegative) ||
      std::ranges::any_of(board.Rewards, isNegative)) {
    return "has a negative weight";
  }
  return std::nullopt;
}

}  // namespace

bool LandingPays(SPOT_TYPES spot, REWARD_TYPE reward) {
  switch (spot) {
    case SPOT_TYPES::VIP_CARD:
      return reward == REWARD_TYPE::VIP_CARD;
    case SPOT_TYPES::CASH_GUN:
      return reward == REWARD_TYPE::CASH;
    case SPOT_TYPES::GIFT_BAG:
      return reward != REWARD_TYPE::CASH && reward != REWARD_TYPE::VIP_CARD;
    default:
      return false;
  }
}

std::optional<std::string> FindBoardListProblem(const std::vector<BoardSystemDto>& boards) {
  std::set<int> ids;
  for (const BoardSystemDto& board : boards) {
    if (!ids.insert(board.BoardId).second) {
      return fmt::format("board {} is repeated", board.BoardId);
    }
    if (const auto problem = FindBoardProblem(board)) {
      return fmt::format("board {} {}", board.BoardId, *problem);
    }
  }
  if (!ids.contains(kFirstBoardId)) return "the first board is missing";
  return std::nullopt;
}

}  // namespace mm
