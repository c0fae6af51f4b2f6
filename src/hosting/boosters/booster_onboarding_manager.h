#pragma once

#include "hosting/boosters/booster_popup.h"

namespace mm {

// Introduces a newly unlocked booster as a level starts, and offers to use it for free.
class BoosterOnboardingManager : public BoosterPopup {
 public:
  void SetBoosterOnboardingData(int boosterId);
  Task<> CloseBoosterOnboardingPopup();

 private:
  void OnEnable() override;
  Task<> OnUseBoosterClicked(int boosterId);
};

}  // namespace mm
