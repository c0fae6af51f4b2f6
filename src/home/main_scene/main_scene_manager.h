#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "home/screen/home_main_popup_type.h"

namespace mm {

class BottomBarManager;
class FloatingText;
class FriendProfile;
class NonFriendProfile;
class PopupsManager;
class ScreenPager;
class VipWelcomeFirstTransition;
struct SocialUser;

// "MainScene", `Find<MainSceneManager>()`: the five screens on their pager, the tab bar, and the
// small services that many features share.
class MainSceneManager : public Scene {
 public:
  // A mini-game is running; the home's queue gives no turns meanwhile.
  bool IsPlayingMode() const { return _isPlayingMode; }
  void ToggleGameMode(bool isPlaying) { _isPlayingMode = isPlaying; }

  // An overlay above the screens and popups, hidden until someone shows it.
  Node& FrontCanvasTransform() const { return *_frontCanvas; }
  void ToggleFrontCanvas(bool toShow) { _frontCanvas->SetActive(toShow); }
  Node& CenterPos() const { return *_centerPos; }
  ScreenPager& Pager() const { return *_pager; }

  void OpenProfile(SocialUser socialUser);
  void SetFriendData(const SocialUser& socialUser);
  void SetNonFriendData(const SocialUser& socialUser);
  FriendProfile& FriendProfilePanel() const { return *_friendProfile; }

  FloatingText& SetFloatingTextByTransform(const std::string& text, Node& target, int fontSize,
                                           float floatingTime, bool isNumeric);
  void SetFloatingTextByPosition(const std::string& text, Vec2 globalPosition, int fontSize,
                                 float floatingTime, bool isNumeric);
  VipWelcomeFirstTransition& GetVipTransition(Node& parent);

  // A hidden hand, a child of `target`, whose fingertip is on the target's origin.
  Node& InstantiateHandAnim(Node& target);
  // Locks the home, then shows the hand and makes the control of `popupType` usable.
  Node& InstantiateHandAnimAndLockHome(Node& target, HomeMainPopupType popupType,
                                       float delayToDisplay = 0);
  // Does nothing for an empty handle.
  Task<> DestroyHandAnim(Ref<Node> handObj, float delay = 0);

  // Locks the home and brings the pager back to it.
  Task<> LockOnHomeForInteraction();

  Ref<PopupsManager> popupsManager;
  Ref<BottomBarManager> bottomBarManager;

 private:
  void Build() override;
  void OnStart() override;
  void OnFriendProfileClosed() { ToggleFrontCanvas(false); }
  Task<> ShowHandAnimAndLockHome(Ref<Node> hand, HomeMainPopupType popupType, float delay);

  Ref<Node> _centerPos, _frontCanvas;
  Ref<ScreenPager> _pager;
  Ref<FriendProfile> _friendProfile;
  Ref<NonFriendProfile> _nonFriendProfile;
  bool _isPlayingMode = false;
};

}  // namespace mm
