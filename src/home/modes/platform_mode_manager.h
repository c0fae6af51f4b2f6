#pragma once

#include "engine/core/event.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

// Holds the mode that the home shows, and switches it to the one that the player's data calls for.
class PlatformModeManager : public HomeInteractorComponent {
 public:
  // For `ChangeCurrentModeAndAdjustPlatform`: whatever the data mode is.
  static constexpr int kDataMode = -1;

  PlatformMode CurrentMode() const { return currentMode; }
  PlatformMode DataCurrentMode() const;
  bool IsModeToChange() const { return currentMode != DataCurrentMode(); }
  // Asks for a switch, which starts with this interactor's turn.
  void ChangeCurrentModeAndAdjustPlatform(int modeId);
  // The entered mode has settled: ends the switch and the turn.
  void DoneSwitchingMode();

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;

  PlatformMode modeToChangeTo = PlatformMode::Parties;
  PlatformMode currentMode = PlatformMode::Parties;
  // While set, the queue gives no turn and ignores every resolution.
  bool isSwitchingMode = false;
  Event<bool> VipStateChanged;

 private:
  void OnCreate() override;
  Task<> SwitchModes(PlatformMode target);
  Task<> ExitCurrentMode();
  Task<> EnterPartiesMode();
  Task<> EnterVipMode();
  Task<> EnterStarsMode();
};

}  // namespace mm
