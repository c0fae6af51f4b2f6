/*
 * Builds the home scene: the pager with its screens, the tab bar that works on that pager, and a
 * front canvas that holds the two profile panels. Build creates these nodes, and OnStart then
 * wires the panels' Closed events so that closing either one hides the front canvas. Other
 * features come here to open profiles, float texts and point a hand at a control. The hand and
 * lock helpers are coroutines spread over several frames, so what they hold on to may have gone by
 * the time they resume.
 */
#include "home/main_scene/main_scene_manager.h"

#include "cards/decks_screen/decks_screen_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/floating_text.h"
#include "home/layout/safe_area.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/screen/home_main_canvas_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/leaderboard/leaderboard_manager.h"
#include "meta/vip_board/home/vip_welcome_first_transition.h"
#include "shop/screen/shop_manager.h"
#include "social/friends/friends_manager.h"
#include "social/profile/friend_profile.h"
#include "social/profile/non_friend_profile.h"
#include "social/screen/friends_zone_screen_manager.h"

namespace mm {
namespace {

constexpr int kFrontCanvasOrder = kit::Order::Popup + 500;
// The hand is on show for this long before its control becomes usable.
constexpr int kHandSettleMs = 200;
constexpr float kHandHideSeconds = 0.2f;
constexpr int kFramesBeforeMoveHome = 5;
constexpr int kMoveHomeMs = 1000;

// A hand that points at the home draws above the home and its bars, but under any popup that
// opens over it, such as the one its button opens; a hand that points into a popup draws above it.
int HandOrderOn(const Node& target) {
  // A key equal to the bound counts as on a popup. The order is worked out once, when the hand is
  // made, and doesn't follow a target that is sorted anew later.
  const bool isOnPopup = target.EffectiveSortKey() >= SortKey{.order = kit::Order::Popup};
  return isOnPopup ? kit::Order::Effects : kit::Order::Popup - 1;
}

}  // namespace

void MainSceneManager::Build() {
  popupsManager = Make<PopupsManager>();
  auto& canvas = Add<HomeMainCanvasManager>();
  canvas.Stretch();
  _pager = canvas.Add<ScreenPager>();
  // AddScreen files each screen under its tab's index, so the page order comes from MainTabs and
  // not from the order of these calls.
  _pager->AddScreen<DecksScreenManager>(MainTabs::Decks);
  _pager->AddScreen<FriendsZoneScreenManager>(MainTabs::FriendsZone);
  _pager->AddScreen<HomeManager>(MainTabs::Home);
  _pager->AddScreen<LeaderboardManager>(MainTabs::LeaderBoard);
  _pager->AddScreen<ShopManager>(MainTabs::Shop);
  // The bar takes the pager by reference, so the pager has to exist first.
  bottomBarManager = canvas.Add<SafeArea>(SafeAreaRule::Bars).Add<BottomBarManager>(*_pager);

  _centerPos = Add();
  _frontCanvas = kit::Fill(*this, "FrontCanvas");
  _frontCanvas->SetSortOrder(kFrontCanvasOrder);
  // Canvas and panels both start hidden, so a profile needs two switches: the canvas and then its
  // panel.
  _frontCanvas->SetActive(false);
  _friendProfile = Placed(_frontCanvas->Add<FriendProfile>(), {.active = false});
  _nonFriendProfile = Placed(_frontCanvas->Add<NonFriendProfile>(), {.active = false});
}

void MainSceneManager::OnStart() {
  Get<PlatformGames>().Init();
  _friendProfile->Closed.Subscribe(*this, &MainSceneManager::OnFriendProfileClosed);
  _nonFriendProfile->Closed.Subscribe(*this, &MainSceneManager::OnFriendProfileClosed);
  Find<LeaderboardManager>()->SetData();
}

// The user is taken by value because friendStatus is overwritten below before it is passed on.
void MainSceneManager::OpenProfile(SocialUser socialUser) {
  // A profile offers a challenge, which over a level would start a second level.
  if (Get<PlatformGames>().gamesPortManager) return;
  ToggleFrontCanvas(true);
  Get<SFXManager>().PlayGenericTap();
  // There is no friends service until the friends zone is unlocked.
  const Ref<FriendsManager> friends = Get<DataManager>().friendsManager;
  if (friends) {
    if (const auto known = friends->GetFriendByUserId(socialUser.userId)) {
      // A known friend is shown from the service's own record, not from what the caller passed.
      return SetFriendData(*known);
    }
  }
  // Without the service the test stops at the empty handle, and the user counts as NOT_FRIENDS
  // whatever status came in.
  const bool isPending = friends && friends->IsPendingFriend(socialUser.userId);
  socialUser.friendStatus = isPending ? FRIEND_STATUS::PENDING : FRIEND_STATUS::NOT_FRIENDS;
  SetNonFriendData(socialUser);
}

// Turns on the panel alone; a caller that doesn't come through OpenProfile has to show the front
// canvas itself.
void MainSceneManager::SetFriendData(const SocialUser& socialUser) {
  _friendProfile->SetActive(true);
  _friendProfile->SetProfileData(socialUser);
}

void MainSceneManager::SetNonFriendData(const SocialUser& socialUser) {
  _nonFriendProfile->SetActive(true);
  _nonFriendProfile->SetProfileData(socialUser);
}

FloatingText& MainSceneManager::SetFloatingTextByTransform(const std::string& text, Node& target,
                                                           int fontSize, float floatingTime,
                                                           bool isNumeric) {
  auto& floating = target.Add<FloatingText>();
  floating.TextToFloat().SetFontSize(static_cast<float>(fontSize));
  floating.FloatText(text, floatingTime, isNumeric);
  return floating;
}

void MainSceneManager::SetFloatingTextByPosition(const std::string& text, Vec2 globalPosition,
                                                 int fontSize, float floatingTime, bool isNumeric) {
  // The text hangs on the scene itself, and its place is then set in global coordinates.
  SetFloatingTextByTransform(text, *this, fontSize, floatingTime, isNumeric)
      .SetGlobalPosition(globalPosition);
}

VipWelcomeFirstTransition& MainSceneManager::GetVipTransition(Node& parent) {
  return parent.Add<VipWelcomeFirstTransition>();
}

Node& MainSceneManager::InstantiateHandAnim(Node& target) {
  auto& hand = Placed(target.Add<kit::PointingHand>(), {.active = false});
  hand.SetSortOrder(HandOrderOn(target));
  return hand;
}

// Returns while the hand is still hidden: the coroutine isn't awaited and shows it later.
Node& MainSceneManager::InstantiateHandAnimAndLockHome(Node& target, HomeMainPopupType popupType,
                                                       float delayToDisplay) {
  Node& hand = InstantiateHandAnim(target);
  ShowHandAnimAndLockHome(hand, popupType, delayToDisplay);
  return hand;
}

Task<> MainSceneManager::ShowHandAnimAndLockHome(Ref<Node> hand, HomeMainPopupType popupType,
                                                 float delay) {
  // Locking comes before the first wait, so the home is held during the delay too.
  Find<HomeManager>()->ManualLock("ShowHandAnimAndLockHome", true);
  co_await WaitFrames();
  if (delay > 0) co_await WaitSeconds(delay);
  // The hand may be destroyed during the waits; then neither it nor the control is touched.
  if (!hand.IsAlive()) co_return;
  hand->SetActive(true);
  co_await WaitMs(kHandSettleMs);
  Find<HomeManager>()->AdjustOnboardingButtonsLogic(popupType);
}

// The delay puts off only the destruction, not the dismissal: with 0.5 the hand is dismissed at
// once and destroyed 0.7 seconds later. A node of another type skips the dismissal but is still
// destroyed.
Task<> MainSceneManager::DestroyHandAnim(Ref<Node> handObj, float delay) {
  if (!handObj.IsAlive()) co_return;
  if (auto* hand = dynamic_cast<kit::PointingHand*>(&*handObj)) hand->Dismiss();
  co_await WaitSeconds(delay + kHandHideSeconds);
  // Checked again, since something else may have destroyed the hand during the wait.
  if (handObj) handObj->Destroy();
}

Task<> MainSceneManager::LockOnHomeForInteraction() {
  Find<HomeManager>()->ManualLock("LockOnHomeForInteraction", true);
  co_await WaitFrames(kFramesBeforeMoveHome);
  // This only sets the pager's target; the slide runs in its Update. From the shop, two pages
  // away, it snaps after about 0.6 seconds, so the bar is told once the home has arrived.
  _pager->ForceMoveHome();
  co_await WaitMs(kMoveHomeMs);
  bottomBarManager->OnForcedMoveToHome();
}

}  // namespace mm
