#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

class Animator;
class Image;
class ScreenPager;
class ToggleType;

// The tab bar. It keeps the tabs, the pager and the screens' visibility in step.
class BottomBarManager : public Node {
 public:
  static constexpr float kHeight = 180;

  explicit BottomBarManager(ScreenPager& pager);

  MainTabs CurrentScreenIndex() const { return _currentScreen; }
  void ToggleButtons(bool toLock);

  // Each is ignored while the bar is locked or a home popup is open.
  void OnDecksButtonPressed();
  void OnFriendsZoneButtonPressed();
  void OnHomeButtonPressed();
  void OnLeaderboardButtonPressed();
  void OnShopButtonPressed();
  void OnForcedMoveToHome();
  void ManuallyMoveToFriendsZone(bool isIntro);

  void UpdateFriendsZoneBadge(int numOfNotifications);
  void PlayFriendsZoneIntroAnimation();
  void StopFriendsZoneIntroAnimation();
  // Where a pointing hand at the friends-zone tab goes.
  Node& FriendsIconTransform() const;
  void PlayShopIconStaticAnimation();
  void PlayShopIconIdleAnimation();

  // Points at the friends or the leaderboard tab and leaves only that one usable.
  void OnboardingTab(MainTabs tab);
  void TweenBottomBar(bool toShow, float tweenTime);
  void SwitchTheme(bool isVip);

 private:
  void Build() override;
  void DefineIconClips();
  void PlayShopIcon(const std::string& state);
  void OnCreate() override;
  void AfterUpdate() override;
  ToggleType& Tab(MainTabs tab) const { return *_tabs[static_cast<int>(tab)]; }
  void OnToggleStateChanged(const ToggleType& tab);
  void OnToggleOn(MainTabs tab);
  void SendScreenEvent(MainTabs tab, MainTabs previous);
  void RunPressHandler(MainTabs tab);
  bool AcceptsPresses() const;
  bool TryOpen(MainTabs tab);
  Task<> SetOnboardingHandAnim(MainTabs tab);
  void OnOnboardingPressed();

  Ref<ScreenPager> _pager;
  Ref<Image> _background, _highlight;
  std::array<Ref<ToggleType>, kMainTabCount> _tabs;
  Ref<Animator> _friendsZoneAnimation, _shopAnimation;
  Ref<Node> _onboardingHandAnim;
  MainTabs _currentScreen = MainTabs::Home;
  bool _isLocked = false;
  bool _isOnboarding = false;
};

}  // namespace mm
