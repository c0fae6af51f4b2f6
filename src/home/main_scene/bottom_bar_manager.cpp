/*
 * Keeps the tab toggles, the pager and the visibility of the screens in step. A press, a target
 * picked by the pager and a forced move all turn a toggle on, and its change leads to
 * `OnToggleOn`, which switches the previous tab off, moves the pager and runs the new tab's
 * handler. The handlers open their screen through `TryOpen`, whose visibility check stops them
 * from opening it twice. During onboarding a hand points at one tab, and the next switch of tabs
 * ends the step.
 */
#include "home/main_scene/bottom_bar_manager.h"

#include "cards/decks_screen/decks_screen_manager.h"
#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/motion/animator.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/unlocking_features_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/main_scene/toggle_type.h"
#include "home/screen/home_manager.h"
#include "kit/widgets.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/events/leaderboard/leaderboard_manager.h"
#include "shop/screen/shop_manager.h"
#include "social/screen/friends_zone_screen_manager.h"

namespace mm {
namespace {

constexpr float kLeaderboardRefreshDelay = 0.7f;
constexpr float kHandDelay = 1;
// On a tab's icon, pressed from above: below the tab there is only the screen's edge.
constexpr Vec2 kTabHandSpot{30, 20};
constexpr int kFramesBeforeTabAnswers = 5;

}  // namespace

BottomBarManager::BottomBarManager(ScreenPager& pager) : _pager(pager) {}

void BottomBarManager::OnCreate() {
  for (const Ref<ToggleType>& tab : _tabs) {
    tab->Changed.Subscribe(*this, [this, tab](bool) { OnToggleStateChanged(*tab); });
  }
  // Goes through the toggle rather than straight to the screen, so that the pager's own moves take
  // the same path as a press.
  _pager->TargetChanged.Subscribe(*this, [this](MainTabs tab) { Tab(tab).SetOn(true); });
  Find<FriendsZoneScreenManager>()->FeedUpdated.Subscribe(
      *this, &BottomBarManager::UpdateFriendsZoneBadge);
}

void BottomBarManager::ToggleButtons(bool toLock) {
  // Remembered because `AcceptsPresses` reads it and the end of an onboarding step applies it
  // again.
  _isLocked = toLock;
  for (const Ref<ToggleType>& tab : _tabs)
    tab->ChangeState(toLock);
}

void BottomBarManager::OnToggleStateChanged(const ToggleType& tab) {
  // Switching off is ignored: `OnToggleOn` does that itself to the previous tab, and reacting
  // would start another switch in the middle of this one.
  if (tab.IsOn()) OnToggleOn(tab.relatedScreenName());
}

void BottomBarManager::OnToggleOn(MainTabs tab) {
  const MainTabs previous = std::exchange(_currentScreen, tab);
  Tab(previous).SetOn(false);
  _pager->GoToScreen(tab);
  // Without this the previous tab's `TryOpen` would later take its screen for open and refuse it.
  _pager->ScreenOf(previous).ToggleScreenVisibilityState(false);
  // Only now, so that a step which follows at once knows that it must fetch the player home.
  if (_isOnboarding) OnOnboardingPressed();
  RunPressHandler(tab);
  _pager->AskAheadForPictures(tab);
  SendScreenEvent(tab, previous);
}

void BottomBarManager::SendScreenEvent(MainTabs tab, MainTabs previous) {
  // A failed report must not interrupt the switch of tabs, so it is only logged.
  try {
    Get<DataManager>().sendScreenEvent(static_cast<int>(tab), static_cast<int>(previous), true);
  } catch (const std::exception&) {
    WexaLogger::LogWarning(*this, "Failed to send screen event");
  }
}

void BottomBarManager::RunPressHandler(MainTabs tab) {
  switch (tab) {
    case MainTabs::Decks:
      return OnDecksButtonPressed();
    case MainTabs::FriendsZone:
      return OnFriendsZoneButtonPressed();
    case MainTabs::Home:
      return OnHomeButtonPressed();
    case MainTabs::LeaderBoard:
      return OnLeaderboardButtonPressed();
    case MainTabs::Shop:
      return OnShopButtonPressed();
  }
}

bool BottomBarManager::AcceptsPresses() const {
  return !_isLocked && !Find<HomeManager>()->IsHomePopupsOpen;
}

// Turning the toggle on runs the tab's handler again, which then finds its screen visible.
bool BottomBarManager::TryOpen(MainTabs tab) {
  IMainScreen& screen = _pager->ScreenOf(tab);
  // A false result also tells the handlers to skip their follow-up work, which thus runs once per
  // opening.
  if (!AcceptsPresses() || screen.IsScreenVisibilityOn()) return false;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Must come before the toggle is turned on: the handler that this sets off would otherwise find
  // the screen still hidden and open it a second time.
  screen.ToggleScreenVisibilityState(true);
  Tab(tab).SetOn(true);
  Get<SFXManager>().PlayGenericTap();
  return true;
}

void BottomBarManager::OnDecksButtonPressed() {
  // Checked here as well because the result of `TryOpen` is not used: the decks are reset even if
  // their screen is already open, but not while presses are refused.
  if (!AcceptsPresses()) return;
  TryOpen(MainTabs::Decks);
  Find<DecksScreenManager>()->ResetScreen();
}

void BottomBarManager::OnFriendsZoneButtonPressed() {
  if (TryOpen(MainTabs::FriendsZone)) _friendsZoneAnimation->Play("bottomBar_Friends_static");
}

void BottomBarManager::OnHomeButtonPressed() {
  if (!TryOpen(MainTabs::Home)) return;
  Find<HomeManager>()->homePromotionsManager->ShowPromotions();
  Find<HomeManager>()->homeTournamentsManager->ShowTournaments();
}

void BottomBarManager::OnLeaderboardButtonPressed() {
  if (!TryOpen(MainTabs::LeaderBoard)) return;
  // The tab opens even while the leaderboard is locked; only the visit count and the loading of
  // data are held back.
  if (!Find<HomeManager>()->unlockingFeaturesManager->IsLeaderboardUnlocked()) return;
  Get<DataManager>().IncrementLeaderboardVisits();
  After(kLeaderboardRefreshDelay, [this] { Find<LeaderboardManager>()->SetData(); });
}

void BottomBarManager::OnShopButtonPressed() {
  if (!TryOpen(MainTabs::Shop)) return;
  PlayShopIconStaticAnimation();
  Find<ShopManager>()->ScrollUp();
}

void BottomBarManager::OnForcedMoveToHome() {
  // Made visible first, so that the home's handler finds nothing to open. The move therefore works
  // while the tabs are locked, and gives no haptics, tap sound, promotions or tournaments.
  Find<HomeManager>()->ToggleScreenVisibilityState(true);
  Tab(MainTabs::Home).SetOn(true);
}

void BottomBarManager::ManuallyMoveToFriendsZone(bool isIntro) {
  OnFriendsZoneButtonPressed();
  // The call above may have been refused; the intro appears only if the tab is really on.
  if (!isIntro || !Tab(MainTabs::FriendsZone).IsOn()) return;
  Find<FriendsZoneScreenManager>()->ShowIntroMessage();
  _friendsZoneAnimation->Play("bottomBar_Friends_static");
}

void BottomBarManager::OnboardingTab(MainTabs tab) {
  if (tab != MainTabs::FriendsZone && tab != MainTabs::LeaderBoard) return;
  const bool isFriends = tab == MainTabs::FriendsZone;
  // The press that follows finds this screen visible, so it skips the feedback and the icon's
  // animation in `TryOpen` and its handler. The leaderboard's press still goes through them.
  if (isFriends) _pager->ScreenOf(tab).ToggleScreenVisibilityState(true);
  // The step counts as complete once it is presented, not when the tab is pressed.
  Get<DataManager>().progressionManager->SetOnBoardingComplete(isFriends ? FEATURES::FRIENDZONE
                                                                         : FEATURES::LEADERBOARD);
  SetOnboardingHandAnim(tab);
}

Task<> BottomBarManager::SetOnboardingHandAnim(MainTabs tab) {
  // Set before the wait below, so that a switch of tabs during those frames already ends the step.
  _isOnboarding = true;
  // A hand that is already there is kept, and the tab then answers without the wait.
  if (!_onboardingHandAnim) {
    _onboardingHandAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
        kit::HandSpotFromAbove(Tab(tab).InnerIconContainerTr(), kTabHandSpot),
        HomeMainPopupType::DailyChallenge, kHandDelay);
    co_await WaitFrames(kFramesBeforeTabAnswers);
  }
  // Passing false unlocks, as in `ToggleButtons`, but for this tab alone; `_isLocked` keeps its
  // value.
  Tab(tab).ChangeState(false);
}

void BottomBarManager::OnOnboardingPressed() {
  // The exchange empties the member, so that the next step creates a new hand.
  if (_onboardingHandAnim) std::exchange(_onboardingHandAnim, {})->Destroy();
  _isOnboarding = false;
  // The one usable tab falls in line with the others again.
  ToggleButtons(_isLocked);
  // Told last, because the next step may begin within this call and must find the flag cleared and
  // the hand gone.
  Find<HomeManager>()->homeInteractorsManager->OnOnboardingDone();
}

}  // namespace mm
