/*
 * Keeps a list of timed rewards, each with the moment it ends, and answers every question by
 * looking for an entry that is still running. The public methods differ only in the type and id
 * they pass to the private helpers. Each change to the list is followed by Save, so the stored
 * copy matches the one in memory. OnCreate loads that copy and must run before the questions mean
 * anything.
 */
#include "cards/reward_timers/reward_timers_manager.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// The id of the kinds that have only one timer.
constexpr int kOnly = 0;

// The lambda captures by value because it outlives this call's parameters. An entry whose end
// equals `now` no longer runs, which is the exact opposite of the test that OnCreate uses for
// erasing.
auto RunningTimer(REWARD_TIMER type, int id, DateTime now) {
  return [=](const RewardTimer& timer) {
    return timer.type == type && timer.id == id && timer.until > now;
  };
}

}  // namespace

void RewardTimersManager::OnCreate() {
  _currentRewardTimers = _rewardTimerStorage.Load().value_or(std::vector<RewardTimer>());
  // Entries that ran out are dropped only here and in RemoveTimer. In between they may stay in the
  // list, so lookups must go through RunningTimer and not just compare type and id.
  std::erase_if(_currentRewardTimers,
                [now = Clock().Now()](const RewardTimer& timer) { return timer.until <= now; });
  Save();
}

bool RewardTimersManager::IsCardsUnlimited() const {
  return FindRunning(REWARD_TIMER::UNLIMITED_CARDS, kOnly) != nullptr;
}

bool RewardTimersManager::IsBoosterUnlimited(int boosterId) const {
  return FindRunning(REWARD_TIMER::UNLIMITED_BOOSTER, boosterId) != nullptr;
}

bool RewardTimersManager::IsDoubleRewardsMultiplier() const {
  return FindRunning(REWARD_TIMER::REWARDS_MULTIPLIER, kOnly) != nullptr;
}

void RewardTimersManager::AddUnlimitedCards(int secondsToAdd) {
  AddRewardTimer(secondsToAdd, REWARD_TIMER::UNLIMITED_CARDS, kOnly);
}

void RewardTimersManager::AddRewardsMultiplier(int secondsToAdd) {
  AddRewardTimer(secondsToAdd, REWARD_TIMER::REWARDS_MULTIPLIER, kOnly);
}

void RewardTimersManager::AddUnlimitedBooster(int boosterId, int secondsToAdd) {
  AddRewardTimer(secondsToAdd, REWARD_TIMER::UNLIMITED_BOOSTER, boosterId);
}

int RewardTimersManager::GetCardsUnlimitedEpoch() const {
  return GetRemainingEpoch(REWARD_TIMER::UNLIMITED_CARDS, kOnly);
}

// Removes every entry of that type and id, running or expired, and saves even when none matched.
void RewardTimersManager::RemoveTimer(REWARD_TIMER rewardType, int id) {
  std::erase_if(_currentRewardTimers, [=](const RewardTimer& timer) {
    return timer.type == rewardType && timer.id == id;
  });
  Save();
}

// Guarantees at least `secondsToAdd` without stacking: with 30 seconds left and 60 asked, the
// result is 60, not 90; with 80 left nothing changes. The old entry has to go first, since
// AddRewardTimer would extend it. Only the entry with id 0 is looked at, whatever the type.
void RewardTimersManager::CheckForResetTimer(REWARD_TIMER rewardType, int secondsToAdd) {
  if (GetRemainingEpoch(rewardType, kOnly) >= secondsToAdd) return;
  RemoveTimer(rewardType, kOnly);
  AddRewardTimer(secondsToAdd, rewardType, kOnly);
}

const RewardTimer* RewardTimersManager::FindRunning(REWARD_TIMER type, int id) const {
  const auto timer =
      std::ranges::find_if(_currentRewardTimers, RunningTimer(type, id, Clock().Now()));
  return timer != _currentRewardTimers.end() ? &*timer : nullptr;
}

// Despite the name this is the time left, not a date; 0 means that nothing is running.
int RewardTimersManager::GetRemainingEpoch(REWARD_TIMER type, int id) const {
  const RewardTimer* timer = FindRunning(type, id);
  return timer ? SaturatedInt(static_cast<float>(timer->until - Clock().Now())) : 0;
}

void RewardTimersManager::AddRewardTimer(int secondsToAdd, REWARD_TIMER type, int id) {
  const DateTime now = Clock().Now();
  const auto running = std::ranges::find_if(_currentRewardTimers, RunningTimer(type, id, now));
  if (running != _currentRewardTimers.end()) {
    // Time is added to the current end, not to now: 40 seconds left plus 60 gives 100.
    running->until = running->until.AddSeconds(secondsToAdd);
  } else {
    _currentRewardTimers.push_back({id, type, now.AddSeconds(secondsToAdd)});
  }
  Save();
}

void RewardTimersManager::Save() const { _rewardTimerStorage.Save(_currentRewardTimers); }

}  // namespace mm
