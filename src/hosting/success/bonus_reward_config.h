#pragma once

#include <vector>

namespace mm {

struct BonusRewardActionData {
  int StarValue = 0;
  int DiscoBallValue = 0;
  int MultiplyFactor = 1;

  bool operator==(const BonusRewardActionData&) const = default;
};

// The amounts that the success screen shows, as its multipliers are applied one by one.
class BonusRewardConfig {
 public:
  void SetBaseValues(int starsValue, int discoBallValue) {
    StarValue = starsValue;
    DiscoBallValue = discoBallValue;
    BonusMultipliers.push_back({StarValue, DiscoBallValue, 1});
  }

  void AddRewards(int multiplierValue) {
    StarValue *= multiplierValue;
    DiscoBallValue *= multiplierValue;
    BonusMultipliers.push_back({StarValue, DiscoBallValue, multiplierValue});
  }

  int GetAndIncrementNextRewardOrder() { return _claimedRewardIndex++; }

  int StarValue = 0;
  int DiscoBallValue = 0;
  // The base entry, then the amounts after each multiplier.
  std::vector<BonusRewardActionData> BonusMultipliers;

 private:
  int _claimedRewardIndex = 0;
};

}  // namespace mm
