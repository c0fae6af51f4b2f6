/*
 * Shows the daily challenge as one button with three looks, and swaps them by the challenge's
 * status. Build makes the looks hidden, OnCreate shows the first from the manager's status, and
 * ToggleState makes the later changes, moving and resizing the button with the look. A tap opens
 * the popup scene, which gets its data once it has loaded. In the onboarding the tap takes another
 * path, and the popup's closing ends that mode. The gift opens on the front canvas, and its claim
 * is passed on through RewardClaimed.
 */
#include "meta/daily_challenge/home/daily_challenge_icon.h"

#include "core/data/data_manager.h"
#include "engine/draw/rasters_ahead.h"
#include "home/audio/sfx_manager.h"
#include "home/gift/gift.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_layout.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "home/widgets/appearing_icon.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/home/active_daily_challenge_progression_view.h"
#include "meta/daily_challenge/home/daily_challenge_home_animations.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;

constexpr float kIconDiameter = 168;
// The row under the top bar is 275 high; the small looks stand in its middle.
constexpr float kRowMiddleY = -130;
constexpr float kHandDelay = 1;
constexpr Vec2 kRunningSize{1000, 236};

// A glossy disc with a picture and a caption under it.
Node& SmallLook(Node& parent, const kit::Hue& hue, const std::string& caption) {
  // Starts hidden, since the first ToggleState has no earlier look to put away.
  auto& look = kit::Group(parent, {.active = false});
  kit::Disc(look, hue, {.width = kIconDiameter});
  kit::TagPill(look, caption, {.at = {0, -82}, .width = 180});
  return look;
}

}  // namespace

void DailyChallengeIcon::Build() {
  _appearingIcon = Add<AppearingIcon>();
  Node& root = *_appearingIcon;
  _iconButton = Placed(root.Add<kit::Pressable>(), {.name = "DailyChallengeButton",
                                                    .at = {0, kRowMiddleY},
                                                    .width = kIconDiameter,
                                                    .height = kIconDiameter});
  // The tap plays its own sound.
  _iconButton->SetClickSound({});
  Node& face = _iconButton->Face();

  _readyStateContainer = SmallLook(face, kit::Gold, "Daily");
  kit::Sway(Placed(_readyStateContainer->Add<SandClockView>(), {.at = {0, 10}, .scale = 0.45f}), 8,
            2.2f);
  auto& badge = Placed(_readyStateContainer->Add<kit::CountBadge>(), {.at = {62, 62}});
  badge.SetText("!");
  // Kept apart from its look because READY and FAIL share that look, and the badge belongs to
  // READY alone.
  _readyBadge = badge;

  _accomplishedStateContainer = SmallLook(face, kit::Green, "Done!");
  kit::Picture(*_accomplishedStateContainer, "hud/done", {.at = {0, 10}, .width = 110});
  kit::Sparkles(*_accomplishedStateContainer, {.width = 180, .height = 160});

  _runningStateContainer = kit::Group(face, {.active = false});
  _activeDailyChallengeProgressionView =
      _runningStateContainer->Add<ActiveDailyChallengeProgressionView>();
  _giftInitTr = kit::Group(*_runningStateContainer, {.at = {452, 84}});
  _giftBoxImage = kit::Picture(*_giftInitTr, "icons/gift", {.height = 96});
  kit::Bob(*_giftBoxImage, 8);
  // Hangs from the root and not from the button, so it keeps its place when the button moves to
  // the middle of the row.
  _onboardingHandAnimPos = kit::Group(root, {.at = {40, kRowMiddleY - 30}});
}

void DailyChallengeIcon::OnCreate() {
  HomeManager& home = *Find<HomeManager>();
  home.buttonsToLock.push_back(*_iconButton);
  // The button joins the list late, so a lock already in force has to be applied here by hand.
  _iconButton->SetInteractable(!home.IsHomeInteractionLocked());
  _iconButton->OnClick([this] { OnButtonClicked(); });
  // Without a manager no look is shown and `_currentState` stays at -1.
  if (DailyChallengeManager* manager = Manager()) {
    ToggleState(manager->GetCurrentDailyChallenge().GetStatus());
  }
}

// Places the look once more after OnCreate, with the header's width read anew.
void DailyChallengeIcon::OnStart() { CenterRunningLook(); }

// Takes the button out of the home's list, along with entries whose button is already gone. The
// home itself may have gone first, hence the check.
void DailyChallengeIcon::OnDestroy() {
  if (const auto home = Find<HomeManager>()) {
    std::erase_if(home->buttonsToLock, [this](const Ref<Button>& button) {
      return !button || button.Get() == _iconButton.Get();
    });
  }
}

DailyChallengeManager* DailyChallengeIcon::Manager() const {
  return Get<DataManager>().dailyChallengeManager.Get();
}

// The running look spans the row, from the middle of the screen; the small ones stand in the
// left column. Measured from the column's resting place, since the header may be sliding.
void DailyChallengeIcon::CenterRunningLook() {
  _iconButton->SetX(_currentState == ONGOING ? RunningLookX() : 0);
}

// The column rests one inset from the header's left edge, so half the width less the inset leads
// from there to the middle. A header 1000 wide with an inset of 100 would give 400.
float DailyChallengeIcon::RunningLookX() const {
  const float headerWidth = Find<HomeManager>()->homeVisualManager->headerContainer->Size().x;
  return headerWidth / 2 - home_layout::kColumnInset;
}

// FAIL and any status without a case of its own take the ready look.
Node& DailyChallengeIcon::ContainerOf(int status) const {
  switch (status) {
    case ONGOING:
      return *_runningStateContainer;
    case WIN:
      return *_accomplishedStateContainer;
    default:
      return *_readyStateContainer;
  }
}

void DailyChallengeIcon::ToggleState(int status) {
  // The same status again changes nothing, so the running row isn't filled a second time;
  // AdjustByState adds cards to a row already shown.
  if (status == _currentState) return;
  // Hiding must come before showing: from READY to FAIL both calls reach the same container, and
  // the other order would leave it hidden.
  if (_currentState >= 0) ContainerOf(_currentState).SetActive(false);
  _currentState = status;
  ContainerOf(status).SetActive(true);
  const bool isRunning = status == ONGOING;
  _iconButton->SetSize(isRunning ? kRunningSize : Vec2{kIconDiameter, kIconDiameter});
  _readyBadge->SetActive(status == READY);
  // Reads `_currentState`, so it has to follow the assignment above.
  CenterRunningLook();
  if (!isRunning) return;
  if (DailyChallengeManager* manager = Manager()) {
    const DailyChallenge& challenge = manager->GetCurrentDailyChallenge();
    // Fills the row with the wins so far. The timer is handed over by address and remains the
    // manager's.
    _activeDailyChallengeProgressionView->InitData(
        challenge.GetLevelsWonCount(), challenge.GetTotalLevels(),
        &manager->GetDailyChallengeTimer(), challenge.GetTotalDuration());
  }
}

// The look waits unshown in the small looks' place, and is moved to the middle as it shows.
void DailyChallengeIcon::AskAheadForRunningLook() {
  // The distance still to go: the full way to the middle while the button is at 0, and nothing if
  // it is already there.
  const Vec2 shift{RunningLookX() - _iconButton->Position().x, 0};
  RastersAhead::Ask(*_activeDailyChallengeProgressionView, shift);
  RastersAhead::Ask(*_giftInitTr, shift);
}

// Brings the look up to date after a change. If the row is already shown with 2 cards and the
// challenge counts 3 wins, AddProgression is called once. If the row isn't shown yet, ToggleState
// fills it with the full count instead.
void DailyChallengeIcon::AdjustByState(int status) {
  const DailyChallengeManager* manager = Manager();
  const bool lacksCard = manager && _activeDailyChallengeProgressionView->NumOfCompletedCards() <
                                        manager->GetCurrentDailyChallenge().GetLevelsWonCount();
  if (status == _currentState && status == ONGOING && lacksCard) {
    _activeDailyChallengeProgressionView->AddProgression();
  } else {
    ToggleState(status);
  }
}

void DailyChallengeIcon::OnButtonClicked() {
  HomeManager& home = *Find<HomeManager>();
  // The onboarding locks the home, so its tap must pass even when the home would refuse a popup.
  if (!home.CanShowPopupOnHome() && !_isOnboarding) return;
  if (!Manager()) return;
  Get<SFXManager>().PlayGenericTap();
  if (_isOnboarding) {
    Find<MainSceneManager>()->popupsManager->ShowInnerPopup(DailyChallengePopupManager::kSceneName,
                                                            {this, [this] { OnPopupLoaded(); }});
    return;
  }
  home.OpenHomePopup(DailyChallengePopupManager::kSceneName, {this, [this] { OnPopupLoaded(); }});
}

Ref<DailyChallengePopupManager> DailyChallengeIcon::SetPopupData() {
  const auto popup = Find<DailyChallengePopupManager>();
  DailyChallengeManager* manager = Manager();
  // The popup may have gone by the time of the call, and without a manager there is nothing to
  // show; both give a null result.
  if (!popup || !manager) return {};
  // The popup keeps the addresses of the challenge and the streak, so these have to be the
  // manager's own objects and not temporaries.
  popup->SetDcData(manager->GetCurrentDailyChallenge(), manager->GetCurrentWeeklyStreak(),
                   manager->GetNextChallengeTimer(), manager->GetDailyChallengeTimer());
  return popup;
}

void DailyChallengeIcon::OnPopupLoaded() {
  const Ref<DailyChallengePopupManager> popup = SetPopupData();
  // Subscribed anew for each popup that loads in the onboarding, since a popup clears its events
  // as it closes.
  if (popup && _isOnboarding) {
    popup->OnOnboardingClose.Subscribe(*this, [this] { RemoveOnboarding(); });
  }
}

void DailyChallengeIcon::ShowGiftAnimation() {
  // The small gift gives way to the one that opens on the front canvas; HideGiftAnimation brings
  // it back.
  _giftBoxImage->SetActive(false);
  MainSceneManager& scene = *Find<MainSceneManager>();
  _currentGiftBoxAnim = scene.FrontCanvasTransform().Add<DailyChallengeGiftView>();
  _currentGiftBoxAnim->Stretch();
  scene.ToggleFrontCanvas(true);
  _currentGiftBoxAnim->gift->SetGiftData(Gift::DC_GIFT);
  _currentGiftBoxAnim->gift->GiftClaimed.Subscribe(*this, [this] { RewardClaimed.Raise(); });
}

void DailyChallengeIcon::HideGiftAnimation() {
  MainSceneManager& scene = *Find<MainSceneManager>();
  scene.ToggleFrontCanvas(false);
  _giftBoxImage->SetActive(true);
  // No gift view exists if ShowGiftAnimation never ran.
  if (_currentGiftBoxAnim) _currentGiftBoxAnim->HideGiftBox();
}

void DailyChallengeIcon::StartOnboarding() {
  // A repeated call keeps the hand already there instead of adding a second one.
  if (!_onboardingHandAnim) {
    _onboardingHandAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
        *_onboardingHandAnimPos, HomeMainPopupType::DailyChallenge, kHandDelay);
  }
  _isOnboarding = true;
  // Comes after the call that locks the home, because this button is in the list of those to lock
  // and must still take the tap.
  _iconButton->SetInteractable(true);
}

void DailyChallengeIcon::RemoveOnboarding() {
  Find<MainSceneManager>()->DestroyHandAnim(_onboardingHandAnim, 0);
  _onboardingHandAnim = nullptr;
  // Cleared before the event, so that its listeners find the icon back in its normal mode.
  _isOnboarding = false;
  OnboardingDone.Raise();
}

void DailyChallengeIcon::ShowIconWithAnimation() { _appearingIcon->ShowIconWithAnimation(); }
void DailyChallengeIcon::ShowIconImmediately() { _appearingIcon->ShowIconImmediately(); }

// Starts the sequence without waiting for it; a caller that needs its end awaits
// PlayTimesUpSequence.
void DailyChallengeIcon::StartLoseFlow() { PlayTimesUpSequence(); }

Task<> DailyChallengeIcon::PlayTimesUpSequence() {
  co_await _activeDailyChallengeProgressionView->PlayTimesUpSequence();
}

void DailyChallengeIcon::OnRetry() { ToggleState(ONGOING); }

void DailyChallengeIcon::EndFlowStarted() {
  _activeDailyChallengeProgressionView->EndFlowStarted();
}

}  // namespace mm
