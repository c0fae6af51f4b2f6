/*
 * Holds the board's buttons, opens its pop-ups and takes the scene down. The ways out meet in
 * UnloadScene, which gives the home a callback to restore its music, visuals and data. The friend
 * challenge events subscribed in OnCreate lead there as well.
 */
#include "meta/vip_board/board/vip_screen_service.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "home/audio/music_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/vip_board/popups/popups_service.h"

namespace mm {
namespace {

// VIPLeagueButtonManager locks the home under this same text when it opens the board, so the two
// must stay equal for the lock to come off.
constexpr char kLockName[] = "Vip board";
constexpr float kQuickMusicSwitch = 0.3f;

// What the home does once the board has gone.
void SceneUnloadedWithUpdate(HomeManager& home) {
  home.Get<MusicManager>().SwitchMusicTheme(false, 0, true, kQuickMusicSwitch);
  home.homeVisualManager->ShowHome();
  home.UpdateHomeData();
  home.UpdateHomeInteractors();
}

}  // namespace

void VipScreenService::OnCreate() {
  _friendChallengeButtonManager->GameOpened.Subscribe(*this, [this] { OnGameOpened(); });
  _friendChallengeButtonManager->GameSelectionClicked.Subscribe(*this,
                                                                &VipScreenService::OnSelectingGame);
}

// The game choice belongs to the home, so the board goes first and the choice is not opened here.
void VipScreenService::OnSelectingGame(const std::function<void()>& /*openGameSelection*/) {
  UnloadScene();
}

void VipScreenService::LockScreen() { SetButtonsInteractable(false); }

// Locks are not counted: a release waiting out its delay frees the buttons even if LockScreen has
// run again in the meantime.
Task<> VipScreenService::ReleaseScreen(int delayMs) {
  co_await WaitMs(delayMs);
  SetButtonsInteractable(true);
}

void VipScreenService::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : _buttonsToLock) {
    if (button) button->SetInteractable(interactable);
  }
}

// If the multiplier is already on, the effect starts at once; otherwise the action waits for a
// purchase through OpenMonetization.
void VipScreenService::SetX2Callback(std::function<void()> action) {
  _x2Callback = std::move(action);
  if (_x2Callback && Get<DataManager>().boardService->RewardsMultiplier()) _x2Callback();
}

void VipScreenService::OpenMonetization() {
  // The pop-up gets a copy, so an action set after it has opened does not reach it.
  std::function<void()> x2 = _x2Callback;
  Find<PopupsService>()->Show({this,
                               [x2] {
                                 if (x2) x2();
                               }},
                              PopupToShow::Monetization);
}

void VipScreenService::OpenChangeNamePopup() {
  if (ChangeNameAndPicture) ChangeNameAndPicture->SetActive(true);
}

void VipScreenService::UnloadScene() {
  const Ref<HomeManager> home = Find<HomeManager>();
  // Without a home there is nothing to restore, so the scene goes without a callback.
  if (!home) return Scenes().Unload(kSceneName);
  Scenes().Unload(kSceneName, {home.Get(), [home] { SceneUnloadedWithUpdate(*home); }});
}

// Leaving twice, by the timer and a button in one frame, would release the home twice.
void VipScreenService::ExitVipWithoutUpdating() {
  if (std::exchange(_isLeaving, true)) return;
  UnloadScene();
  if (const Ref<HomeManager> home = Find<HomeManager>()) home->ManualLock(kLockName, false);
}

}  // namespace mm
