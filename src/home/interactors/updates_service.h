#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

// On the first launch after an update: clears the games' fail counters and, once ever, presents
// a gift. It removes itself when it has nothing more to do.
class UpdatesService : public HomeInteractorComponent {
 public:
  explicit UpdatesService(bool isMajorUpdateActive) : _isMajorUpdateActive(isMajorUpdateActive) {}

  void InitComponent() override;

 private:
  void OnCreate() override;
  // Returns whether the popup is to be shown.
  bool CheckForMajorUpdateInit();
  void SetPopupData();
  void ResetFailCounter();

  bool _isMajorUpdateActive;
  bool _isVersionUpdated = false;
};

}  // namespace mm
