#pragma once

#include "hosting/boosters/booster_popup.h"

namespace mm {

// Tells at which player level a locked booster opens.
class LockedBoosterPopupManager : public BoosterPopup {
 public:
  void SetAndDisplayBoosterData(int boosterId);

 private:
  Task<> ClosePopup();
};

}  // namespace mm
