#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

// In Stars mode, when no party is left to build, turns every 20 stars into a gift.
class EndOfContentManager : public HomeInteractorModeRelatedComponent {
 public:
  void OnGiftClaimed();

  void InitComponent() override;
  void UpdateByPartiesMode() override { DoneProccessingWithNoAction(); }
  void UpdateByVIPMode() override { DoneProccessingWithNoAction(); }
  void UpdateByEOCMode() override { CheckEndOfContentProgression(); }
  void ExecuteHomeAction() override;

 private:
  void OnCreate() override;
  void CheckEndOfContentProgression();
  bool CanAffordGift() const;
  Task<> EndOfContentRewardLoop(bool firstReward);

  bool _isClaimingGift = false;
  bool _isGiftRoutineRunning = false;
};

}  // namespace mm
