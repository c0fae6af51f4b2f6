/*
 * Declares the stored form of a timed reward and the manager that owns the list of them. Changes
 * go through AddRewardTimer or RemoveTimer, which edit the list and save it whole; questions go
 * through FindRunning, which leaves it alone.
 */
#pragma once

#include <vector>

#include "core/data/data_storage.h"
#include "core/data/reward_timers.h"
#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

struct RewardTimer {
  // AddRewardTimer fills this struct by position, so the order of the fields matters.
  int id = 0;  // The booster, for UNLIMITED_BOOSTER.
  REWARD_TIMER type = REWARD_TIMER::UNLIMITED_BOOSTER;
  DateTime until;

  // These names are the keys of the saved data; renaming one would cut off the timers already
  // stored under it.
  void Fields(JsonFields& f) {
    f("id", id);
    f("type", type);
    f("until", until);
  }
};

using RewardTimersStorage = IDataStorage<std::vector<RewardTimer>>;

// Nothing counts down here: each question compares a stored end with the clock.
class RewardTimersManager : public Object, public IRewardTimers {
 public:
  bool IsCardsUnlimited() const override;
  bool IsBoosterUnlimited(int boosterId) const override;
  bool IsDoubleRewardsMultiplier() const override;
  void AddUnlimitedCards(int secondsToAdd) override;
  void AddRewardsMultiplier(int secondsToAdd) override;
  void AddUnlimitedBooster(int boosterId, int secondsToAdd) override;
  int GetCardsUnlimitedEpoch() const override;
  void RemoveTimer(REWARD_TIMER rewardType, int id) override;
  void CheckForResetTimer(REWARD_TIMER rewardType, int secondsToAdd) override;

 protected:
  void OnCreate() override;

 private:
  // Points into _currentRewardTimers, so the result must not be kept across an addition or
  // removal. Null when nothing matches.
  const RewardTimer* FindRunning(REWARD_TIMER type, int id) const;
  int GetRemainingEpoch(REWARD_TIMER type, int id) const;
  void AddRewardTimer(int secondsToAdd, REWARD_TIMER type, int id);
  void Save() const;

  RewardTimersStorage _rewardTimerStorage{*this, "reward_timers"};
  std::vector<RewardTimer> _currentRewardTimers;
};

}  // namespace mm
