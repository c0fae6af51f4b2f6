/*
 * Switches the home between parties, VIP and stars in one coroutine: leave the current mode, enter
 * the target, record it. A request only stores the target; the work starts when ExecuteHomeAction
 * is called. isSwitchingMode goes up on leaving and comes down in DoneSwitchingMode, which stars
 * mode calls here, while the VIP welcome calls it from its own manager. Enter steps that depend on
 * the mode being left read currentMode before overwriting it.
 */
#include "home/modes/platform_mode_manager.h"

#include "core/data/data_mode_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/waits.h"
#include "home/audio/music_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

constexpr float kStarsSettleSeconds = 0.5f;
constexpr float kLateResolutionSeconds = 1.5f;

}  // namespace

void PlatformModeManager::OnCreate() {
  _priority = MODES_PRIORITY;
  currentMode = DataCurrentMode();
  AddToHomesInteractorsList();
}

void PlatformModeManager::InitComponent() {
  // Taking the mode straight from the data means IsModeToChange is false right after this.
  currentMode = DataCurrentMode();
  DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
}

PlatformMode PlatformModeManager::DataCurrentMode() const {
  return Get<DataModeManager>().GetCurrentMode();
}

void PlatformModeManager::UpdateByPartiesMode() {
  // Otherwise the report is the request for the switch, made by whoever changed the data mode.
  if (!IsModeToChange()) DoneProccessingWithNoAction();
}

void PlatformModeManager::ChangeCurrentModeAndAdjustPlatform(int modeId) {
  // With kDataMode the target is settled now, not when the turn comes; other ids must be
  // PlatformMode numbers, so 2 asks for Stars.
  modeToChangeTo = modeId == kDataMode ? DataCurrentMode() : static_cast<PlatformMode>(modeId);
  RequestHomeAction(true);
}

void PlatformModeManager::ExecuteHomeAction() {
  SwitchModes(modeToChangeTo);
  HomeInteractorComponent::ExecuteHomeAction();
}

void PlatformModeManager::DoneSwitchingMode() {
  isSwitchingMode = false;
  HomeActionResolved();
}

Task<> PlatformModeManager::SwitchModes(PlatformMode target) {
  co_await ExitCurrentMode();
  if (target == PlatformMode::Parties) co_await EnterPartiesMode();
  if (target == PlatformMode::VIP) co_await EnterVipMode();
  if (target == PlatformMode::Stars) co_await EnterStarsMode();
  currentMode = modeToChangeTo;
  co_await WaitSeconds(kLateResolutionSeconds);
  // Once the switch has ended, the turn may well be someone else's.
  if (isSwitchingMode) HomeActionResolved();
}

Task<> PlatformModeManager::ExitCurrentMode() {
  static constexpr const char* kNames[] = {"Parties", "VIP", "Stars"};
  isSwitchingMode = true;
  WexaLogger::Log(*this, std::string("Exiting ") + kNames[static_cast<int>(currentMode)] + " Mode");
  co_await WaitEndOfFrame();
  if (currentMode == PlatformMode::Parties) Home().partyManager->ExitPartiesMode();
  if (currentMode == PlatformMode::VIP) {
    Home().vIPHomeManager->ExitVipMode();
    VipStateChanged.Raise(false);
  }
}

Task<> PlatformModeManager::EnterPartiesMode() {
  WexaLogger::Log(*this, "Entering Parties Mode");
  co_await WaitEndOfFrame();
  // Must run before currentMode changes, as the argument tells the party manager whether stars
  // mode is being left.
  Home().partyManager->AdjustPartyAfterExitMode(currentMode == PlatformMode::Stars);
  currentMode = PlatformMode::Parties;
}

Task<> PlatformModeManager::EnterVipMode() {
  WexaLogger::Log(*this, "Entering VIP Mode");
  co_await WaitEndOfFrame();
  // Set before the update below, because the VIP home's state check returns at once outside VIP
  // mode.
  currentMode = PlatformMode::VIP;
  Home().vIPHomeManager->UpdateInteractionComponent();
  VipStateChanged.Raise(true);
}

Task<> PlatformModeManager::EnterStarsMode() {
  WexaLogger::Log(*this, "Entering Stars Mode");
  co_await WaitSeconds(kStarsSettleSeconds);
  if (currentMode == PlatformMode::Parties) {
    co_await WaitFrames();
    Home().homeVisualManager->ToggleHomeComponents(true);
  }
  // The exchange sets the new mode and yields the old one, so the party is restored only when
  // coming from VIP.
  if (std::exchange(currentMode, PlatformMode::Stars) == PlatformMode::VIP) {
    // The lounge had taken the place of the last party and its music.
    Home().partyManager->SetPartyData(true, true);
    Get<MusicManager>().TogglePartiesBgMusic(false);
  }
  // Stars mode ends the switch itself instead of waiting for another manager to report that it has
  // settled.
  DoneSwitchingMode();
}

}  // namespace mm
