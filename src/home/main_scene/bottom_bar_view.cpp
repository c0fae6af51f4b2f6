#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/main_scene/toggle_type.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kHiddenY = -340;
constexpr float kHideDelay = 0.15f;
// The art reaches this far below the bar, to fill the screen's unsafe edge.
constexpr float kBleed = 100;

Clip Resting(Node& icon) { return Clip(0.1f).Scale(icon, {{0, 1}}).Rotation(icon, {{0, 0}}); }

Clip Beckoning(Node& icon) {
  return Clip(2)
      .Scale(icon, kit::PulseKeys(0, 0.7f))
      .Rotation(icon, kit::ShakeKeys(0, 0.7f, 12))
      .Loop();
}

}  // namespace

void BottomBarManager::Build() {
  Place({.anchor = Anchor::Bottom, .height = kHeight, .pivot = Anchor::Bottom});
  StretchWidth();
  _background = kit::Picture(*this, "home/tab_bar");
  _background->Stretch({.top = -20, .bottom = -kBleed});
  _highlight = kit::Picture(*this, "home/tab_highlight",
                            {.anchor = Anchor::Bottom,
                             .at = {0, -kBleed},
                             .width = ToggleType::kChosenWidth - 14,
                             .height = kHeight + 34 + kBleed,
                             .pivot = Anchor::Bottom});
  Row& row = kit::RowOf(*this, 0);
  for (int index = 0; index < kMainTabCount; ++index) {
    _tabs[index] = row.Add<ToggleType>(*_pager, static_cast<MainTabs>(index));
  }
  Tab(MainTabs::Home).SetOn(true);
  DefineIconClips();
}

void BottomBarManager::DefineIconClips() {
  Node& friends = Tab(MainTabs::FriendsZone).Icon();
  _friendsZoneAnimation = Make<Animator>();
  _friendsZoneAnimation->Define("bottomBar_Friends_static", Resting(friends))
      .Define("bottomBar_Friends_idle", Beckoning(friends))
      .Define("bottomBar_Friends_intro",
              Clip(0.7f).Scale(friends, kit::PulseKeys(0, 0.7f, 0.3f)).Loop());
  Node& shop = Tab(MainTabs::Shop).Icon();
  _shopAnimation = Make<Animator>();
  _shopAnimation->Define("bottomBar_Shop_static", Resting(shop))
      .Define("bottomBar_Shop_idle", Beckoning(shop));
}

void BottomBarManager::AfterUpdate() {
  _highlight->SetX((_pager->ScrollPosition() - static_cast<float>(MainTabs::Home)) *
                   ToggleType::kWidth);
}

void BottomBarManager::UpdateFriendsZoneBadge(int numOfNotifications) {
  if (numOfNotifications <= 0 || _currentScreen == MainTabs::FriendsZone) return;
  if (!_friendsZoneAnimation->IsPlaying("bottomBar_Friends_idle")) StopFriendsZoneIntroAnimation();
}

Node& BottomBarManager::FriendsIconTransform() const { return Tab(MainTabs::FriendsZone); }

void BottomBarManager::PlayFriendsZoneIntroAnimation() {
  _friendsZoneAnimation->Play("bottomBar_Friends_intro");
}

void BottomBarManager::StopFriendsZoneIntroAnimation() {
  _friendsZoneAnimation->Play("bottomBar_Friends_idle");
}

// The shop lays its list out again on every purchase and change of promotions, which asks for the
// icon's state each time: a state that is already playing goes on, rather than jumping back.
void BottomBarManager::PlayShopIconStaticAnimation() { PlayShopIcon("bottomBar_Shop_static"); }

void BottomBarManager::PlayShopIconIdleAnimation() { PlayShopIcon("bottomBar_Shop_idle"); }

void BottomBarManager::PlayShopIcon(const std::string& state) {
  if (!_shopAnimation->IsPlaying(state)) _shopAnimation->Play(state);
}

void BottomBarManager::TweenBottomBar(bool toShow, float tweenTime) {
  _pager->ToggleTabsShown(toShow);
  // The home hides the tabs to show something of its own, and the pages hold still till they
  // come back: a player on another tab would be left there with no way back.
  if (!toShow && _currentScreen != MainTabs::Home) {
    _pager->ForceMoveHome();
    OnForcedMoveToHome();
  }
  KillTweens();
  Animate(*this)
      .MoveYTo(toShow ? 0 : kHiddenY, tweenTime)
      .SetEase(Ease::OutSine)
      .SetDelay(toShow ? 0 : kHideDelay);
}

void BottomBarManager::SwitchTheme(bool isVip) {
  _background->SetSprite(isVip ? "home/tab_bar_vip" : "home/tab_bar");
  _highlight->SetSprite(isVip ? "home/tab_highlight_vip" : "home/tab_highlight");
}

}  // namespace mm
