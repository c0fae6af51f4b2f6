/*
 * Keeps the scene's handles to its own nodes. The Build methods create the nodes and fill the
 * Refs, and the update methods later write through them, so an update needs the tree to be built.
 */
#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/scene/scene.h"

namespace mm {

class AppleConnectManager;
class ChangeNameAndPicturePopup;
class FacebookConnectManager;
class ScrollView;
class SettingsButton;
class Text;
class ToggleButton;
class UIBadgeWithProgress;
class UserPopupWithData;

namespace platform {

// "SettingsPopupScene": the player's profile and options, their links to Facebook and Apple, a
// mail to support and the deletion of the saved game.
class SettingsManager : public Scene {
 public:
  static constexpr const char* kSceneName = "SettingsPopupScene";
  // The scroll view starts this far below the top of the safe area and takes the rest of its
  // height.
  static constexpr float HEADER_HEIGHT = 220;
  static constexpr float ANDROID_BUTTONS_HEIGHT = 750;
  static constexpr float ANDROID_SCREEN_CONTENT_SIZE = 1711;
  static constexpr float kDesignWidth = 1080;
  // The limit given to Utf8Prefix for the profile's name; the stored name stays whole.
  static constexpr int kNameShown = 14;
  // Boards 1 to 3 have a picture; another id shows no VIP display.
  static constexpr int kVipBoards = 3;

  void FacebookButtonPressed();
  void ChangeYourName();
  void CloseChangeYourName();
  void ContactUs();
  void DeleteAccount();
  Task<> CloseSettingsPopup();

  void UpdatePlayerInfo();
  void SetHeaderSize();
  void SetAndroidScreen();
  void UpdateScreenAfterLogin(bool success, bool userHasUpdated, bool hasConnectionGift);
  void UpdateScreenAfterLogout(bool success);

  Ref<ChangeNameAndPicturePopup> changeName;
  Ref<Text> playerID, playerName, discoballsAmount, vipAmount;
  // Held as plain nodes, though Build puts a ScrollView in scrollView and a Column in content; the
  // code casts them back, so those types must stay.
  Ref<Node> content, scrollView, buttonsObject, safeArea, contactButton;
  Ref<AppleConnectManager> appleManager;
  Ref<UserPopupWithData> deleteUserPopup;
  Ref<Node> connectButton, disconnectButton;
  Ref<UIBadgeWithProgress> badge;
  Ref<Node> _openedVip;
  Ref<Image> _openedVipImage;
  std::array<Sprite, kVipBoards> _openedVipImages;
  Ref<SettingsButton> sfxBtn, musicBtn;

 private:
  void Build() override;
  void OnCreate() override;
  void OnStart() override;
  Node& BuildHeader(Node& area);
  void BuildProfile(Node& list);
  void BuildOptions(Node& list);
  void BuildAccount(Node& list, Node& overlays);
  void BuildSupport(Node& list);
  void SetSettingsData();
  void SetFbButton(bool linked);
  void CheckForScroller();
  void SetVipDisplay();

  // Empty until the Facebook scene has been opened from here.
  Ref<FacebookConnectManager> _facebookPopup;
  // Set by the first close and never cleared.
  bool _isClosing = false;
};

}  // namespace platform
}  // namespace mm
