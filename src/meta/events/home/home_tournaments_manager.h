#pragma once

#include "home/interactors/home_interactor_component.h"

namespace mm {

// The home's column of live events. It shows none yet, and so never has anything to do.
class HomeTournamentsManager : public HomeInteractorComponent {
 public:
  void UpdateTournamentsData(bool /*checkRewards*/, bool /*isEndLevel*/) {
    DoneProccessingWithNoAction();
  }
  float GetTournamentsRewardsDelay() const { return 0; }
  void CheckAndHandleMessages() {}
  void ShowTournaments() {}

 private:
  void OnCreate() override {
    _priority = TOURNAMENTS;
    AddToHomesInteractorsList();
  }
};

}  // namespace mm
