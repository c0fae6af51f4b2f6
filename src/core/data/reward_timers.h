#pragma once

#include "core/settings/consts.h"

namespace mm {

// The rewards that last for a time: unlimited cards, an unlimited booster, doubled rewards.
class IRewardTimers {
 public:
  virtual ~IRewardTimers() = default;

  virtual bool IsCardsUnlimited() const = 0;
  virtual bool IsBoosterUnlimited(int boosterId) const = 0;
  virtual bool IsDoubleRewardsMultiplier() const = 0;

  // Each extends the running timer from its end, or starts one from now.
  virtual void AddUnlimitedCards(int secondsToAdd) = 0;
  virtual void AddRewardsMultiplier(int secondsToAdd) = 0;
  virtual void AddUnlimitedBooster(int boosterId, int secondsToAdd) = 0;

  // Whole seconds of unlimited cards left; 0 when none.
  virtual int GetCardsUnlimitedEpoch() const = 0;
  virtual void RemoveTimer(REWARD_TIMER rewardType, int id) = 0;
  // Makes the timer of that kind last at least `secondsToAdd` from now.
  virtual void CheckForResetTimer(REWARD_TIMER rewardType, int secondsToAdd) = 0;
};

}  // namespace mm
