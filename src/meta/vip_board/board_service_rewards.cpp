/*
 * Decides what a move pays and credits it. Passed spots and the landing spot are handled
 * separately, but both end in Pay, which applies the multiplier, records the result for later
 * lookup, credits the user and reports the transaction. Landing rewards are drawn by weight from
 * the live board's rows, and those rows are shared with the board list, so a change made to one
 * lasts.
 */
#include <algorithm>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/board_rules.h"
#include "core/settings/game_booster.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board_service.h"
#include "meta/vip_board/weighted_dice.h"
#include "platform/random.h"
#include "platform/time_units.h"

namespace mm {
namespace {

constexpr int kNoSource = -1;
constexpr int kBoughtMultiplier = 2;

// PACK is reported as the CARD currency. A type without a currency gives nullopt, and
// SendTransactionEvent then sends nothing.
std::optional<CURRENCY_TYPE> CurrencyOf(REWARD_TYPE type) {
  switch (type) {
    case REWARD_TYPE::CASH:
      return CURRENCY_TYPE::CASH;
    case REWARD_TYPE::CARD:
    case REWARD_TYPE::PACK:
      return CURRENCY_TYPE::CARD;
    case REWARD_TYPE::DICE:
      return CURRENCY_TYPE::DICE;
    default:
      return std::nullopt;
  }
}

}  // namespace

// False as well when there is no VIP tournament at all.
bool BoardService::RewardsMultiplier() const {
  const auto week = Get<TournamentManager>().GetVipTournament();
  return week && week->rewardsMultiplier;
}

int BoardService::GetBoardRewardMultiplier() const {
  return RewardsMultiplier() ? kBoughtMultiplier : 1;
}

// Gives the first payment recorded for the spot, with its amount before the multiplier. A spot
// that paid nothing in the current move gives nullopt.
std::optional<BoardReward> BoardService::GetRewardBySpotOrder(int spotOrder) const {
  const auto result = std::ranges::find(_currentSpotResults, spotOrder, &SpotResult::SpotOrder);
  if (result == _currentSpotResults.end()) return std::nullopt;
  return result->Reward;
}

void BoardService::AddRewardsWithPassAttribute(std::span<const BoardSpot> passed) {
  for (const BoardSpot& spot : passed) {
    // The pass flag alone is not enough: only the two types below pay for being passed.
    if (!spot.pass) continue;
    if (spot.type == SPOT_TYPES::VIP_MILESTONE) {
      Pay(spot, {REWARD_TYPE::VIP_CARD, 0, _boardSystem.PassMilestoneAmount()});
    } else if (spot.type == SPOT_TYPES::PASS_GUN) {
      Pay(spot, {REWARD_TYPE::CASH, kNoSource, _boardSystem.CashSpotAmount()});
    }
  }
}

void BoardService::AddRewardBySpotResult(const BoardSpot& landing) {
  std::vector<WeightedBoardReward*> rows;
  for (WeightedBoardReward& row : _boardSystem.Rewards()) {
    if (LandingPays(landing.type, row.Reward.Type)) rows.push_back(&row);
  }
  // No row may suit this type of spot; the landing then pays nothing, and the draw below is spared
  // an empty list.
  if (!rows.empty()) AddRandomWeightedReward(landing, rows);
}

void BoardService::AddRandomWeightedReward(const BoardSpot& landing,
                                           const std::vector<WeightedBoardReward*>& rows) {
  std::vector<float> weights;
  for (const WeightedBoardReward* row : rows) {
    weights.push_back(static_cast<float>(row->Weight));
  }
  // A reference into the live board's row, not a copy, so the Source set below is kept there. The
  // drawn index fits rows because weights was filled in the same order.
  BoardReward& reward = rows[WeightedDice(std::move(weights)).Roll(Rng())]->Reward;
  // The booster drawn stays in the row for the rest of this run of the app.
  if (reward.Type == REWARD_TYPE::UNLIMITED_BOOSTER && reward.Source == kNoSource) {
    const int open = static_cast<int>(Get<DataManager>().GetAllOpenGameBoosters().size());
    reward.Source = Rng().Range(0, open);
  }
  Pay(landing, reward);
}

// The result keeps the plain reward while the user gets the multiplied amount: with Amount 50 and
// the multiplier on, 50 is recorded and 100 is credited and reported. Whoever shows or sends a
// recorded reward has to multiply it again, as BoardRollEvent does.
void BoardService::Pay(const BoardSpot& spot, const BoardReward& reward) {
  const int amount = reward.Amount * GetBoardRewardMultiplier();
  _currentSpotResults.push_back({spot.order, reward});
  AddRewardToUser(reward, amount);
  SendTransactionEvent(reward.Type, amount, spot.type);
}

void BoardService::AddRewardToUser(const BoardReward& reward, int amount) {
  DataManager& hub = Get<DataManager>();
  switch (reward.Type) {
    case REWARD_TYPE::CASH:
      hub.addCash(amount);
      break;
    case REWARD_TYPE::GIFT_BOX:
      hub.ClaimGiftBoxes(reward.Source, amount, false);
      break;
    case REWARD_TYPE::CARD:
      hub.addCard(reward.Source, amount);
      break;
    case REWARD_TYPE::UNLIMITED_BOOSTER:
      // Timed rewards are given in minutes and stored in seconds: 15 minutes doubled to 30 are
      // added as 1800.
      hub.rewardTimersManager->AddUnlimitedBooster(reward.Source, amount * kSecondsPerMinute);
      break;
    case REWARD_TYPE::DECK:
      // A deck has no quantity, so the amount, and with it the multiplier, has no effect.
      hub.InvokeNewDeckUnlocked(reward.Source);
      break;
    case REWARD_TYPE::DICE:
      hub.AddDice(amount, true);
      break;
    case REWARD_TYPE::VIP_CARD:
      // VIP cards are not credited here; the event passes the multiplied amount to its
      // subscribers.
      HandleVipCardsAdded.Raise(amount);
      break;
    case REWARD_TYPE::UNLIMITED_CARDS:
      hub.rewardTimersManager->AddUnlimitedCards(amount * kSecondsPerMinute);
      break;
    case REWARD_TYPE::PACK:
    case REWARD_TYPE::CASH_MULTIPLIER:
      break;
  }
}

void BoardService::SendTransactionEvent(REWARD_TYPE type, int amount, SPOT_TYPES spotType) {
  const std::optional<CURRENCY_TYPE> currency = CurrencyOf(type);
  if (!currency) return;
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::BOARD_REWARD, *currency, amount,
                                            SOURCE_TYPE::SPOT_TYPE, static_cast<int>(spotType),
                                            false);
}

}  // namespace mm
