#pragma once

#include <memory>

#include "engine/draw/picture_library.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

class Button;
class VIPLeagueButtonManager;
class VIPPrefabManager;
struct Tournament;

// The home in VIP mode: the lounge in place of the party, the welcome on first entering it, and
// the end of the VIP week.
class VipHomeManager : public HomeInteractorModeRelatedComponent {
 public:
  bool IsVipModeState() const { return CurrentPlatformMode() == PlatformMode::VIP; }
  bool VipLeagueThemeOn() const;
  bool IsVipOnboarding() const { return IsVipModeState() && !VipLeagueThemeOn(); }
  std::shared_ptr<Tournament> CurrentVipTournament() const;
  // What the games show behind their board; empty without the lounge.
  Sprite VipGamesBg() const;
  int GetBackGroundIndex() const;

  void CheckForVipEnded();
  // The player has accepted the welcome.
  void OnVIPEntered();
  void OnVIPRewardClaimed() { CheckIfExitTrigger(); }
  void ExitVipMode();
  void ToggleHomeComponentsOff(float time);

  void InitComponent() override;
  void UpdateByPartiesMode() override { DoneProccessingWithNoAction(); }
  void UpdateByEOCMode() override { DoneProccessingWithNoAction(); }
  void UpdateByVIPMode() override { CheckAndAdjustVIPState(); }
  void ExecuteHomeAction() override;

  Ref<Node> vipPrefabContainer;
  Ref<Button> vipBtn;
  Ref<VIPPrefabManager> currentVIPPrefabManager;
  Ref<VIPLeagueButtonManager> vipLeagueButtonManager;
  bool isVipComponentsOn = false;

 private:
  void OnCreate() override;
  bool IsWeekFinished() const;
  void CheckAndAdjustVIPState();
  void UpdateState();
  void OnEventWinLoaded();
  Task<> CheckIfExitTrigger();
  Task<> SetOnboardingState();
  void LoadBundle();
  void DestroyLastParty();
  void OnVIPOnboardingDone();
  void KeepHomeLockedUnderHand();
  void ToggleVipComponnets(bool isStateOn);
  void ShowLeagueButton(bool toShow);

  // The welcome is running.
  bool _isOnInit = false;
  // A week was found finished and the exit check has not run since.
  bool _hasFinishedWeek = false;
};

}  // namespace mm
