/*
 * Charges the player for restarting the daily challenge and pays out the day's and the week's
 * rewards. Each claim method checks for a win not yet claimed, marks it claimed, hands its reward
 * rows to AddRewardsToUser and then saves. Cash and card movements are also reported as
 * transactions tied to the current challenge.
 */
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/settings_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"

namespace mm {

// The price is the first entry of reviveCosts; at(0) throws on an empty list, before anything is
// charged or reset. The cost is negated for both the balance and the transaction, so a price of
// 100 is booked as -100.
void DailyChallengeManager::RestartNewDailyChallenge() {
  const int cost = Get<SettingsManager>().GetUserSettings().reviveCosts.at(0);
  Get<DataManager>().addCash(-cost);
  _currentDailyChallenge.RestartChallenge();
  _currentWeeklyStreak.RestartDay();
  SendTransaction(TRANSACTION_TYPE::CHALLENGE_RESTART, CURRENCY_TYPE::CASH, -cost, true);
  StartNewDailyChallenge();
}

void DailyChallengeManager::SetClaimedChallengeReward() {
  // A second call finds the claimed flag set and leaves, so one win pays once.
  if (!HasStatus(DAILY_CHALLENGE_STATUS::WIN) || _currentDailyChallenge.GetIsClaimedReward()) {
    return;
  }
  _currentDailyChallenge.SetClaimedReward(true);
  AddRewardsToUser(_currentDailyChallenge.GetDailyRewards());
  // An ended day moves on only here, after the payment, because the rewards are read from the
  // current challenge.
  if (_isCurrentDayEnded) {
    // The new day would start a new week before the player could claim this one.
    CheckForStreakFinish();
    BeginNewDay();
  }
  Save();
}

void DailyChallengeManager::SetClaimedStreakReward() {
  if (!_currentWeeklyStreak.IsWeekWon() || _currentWeeklyStreak.GetIsClaimedReward()) return;
  _currentWeeklyStreak.SetClaimedReward(true);
  AddRewardsToUser(_currentWeeklyStreak.GetWeeklyRewards());
  Save();
}

// On the last day, index 6, this tries the week's claim, which still pays nothing unless all seven
// days are won.
void DailyChallengeManager::CheckForStreakFinish() {
  if (_currentWeeklyStreak.GetCurrentDay() == DailyChallengeStreak::kLastDay) {
    SetClaimedStreakReward();
  }
}

void DailyChallengeManager::AddRewardsToUser(const std::vector<DailyChallengeReward>& rewards) {
  DataManager& hub = Get<DataManager>();
  for (const DailyChallengeReward& reward : rewards) {
    switch (reward.type) {
      case DAILY_CHALLENGE_REWARD::CASH:
        hub.addCash(reward.amount);
        SendTransaction(TRANSACTION_TYPE::CHALLENGE_REWARD, CURRENCY_TYPE::CASH, reward.amount,
                        false);
        break;
      case DAILY_CHALLENGE_REWARD::CARD:
        hub.addCard(reward.source, reward.amount);
        SendTransaction(TRANSACTION_TYPE::CHALLENGE_REWARD, CURRENCY_TYPE::CARD, reward.amount,
                        false);
        break;
      // Gift boxes and the unlimited timers below send no transaction from here, unlike cash and
      // cards.
      case DAILY_CHALLENGE_REWARD::GIFT_BOX:
        hub.ClaimGiftBoxes(reward.source, reward.amount, false);
        break;
      case DAILY_CHALLENGE_REWARD::UNLIMITED_BOOSTER:
        hub.rewardTimersManager->AddUnlimitedBooster(reward.source, reward.amount);
        break;
      case DAILY_CHALLENGE_REWARD::UNLIMITED_CARDS:
        hub.rewardTimersManager->AddUnlimitedCards(reward.amount);
        break;
    }
  }
}

void DailyChallengeManager::SendTransaction(TRANSACTION_TYPE type, CURRENCY_TYPE currency,
                                            int amount, bool sendNow) {
  _eventsManager.AddTransactionEvent(type, currency, amount, SOURCE_TYPE::DAILY_CHALLENGE_ID,
                                     _currentDailyChallenge.GetChallengeID(), sendNow);
}

}  // namespace mm
