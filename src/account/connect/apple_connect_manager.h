#pragma once

#include "engine/scene/node.h"

namespace mm {

class MessagePanel;
class UserPopupWithData;
namespace platform {
class SettingsManager;
}

// The Apple row of the settings popup: sign in or out, with the outcome's panels. Its panels lie
// over the whole popup, in `overlays`.
class AppleConnectManager : public Node {
 public:
  AppleConnectManager(platform::SettingsManager& settings, Node& overlays)
      : settingsManager(settings), _overlays(overlays) {}

  void SetAppleData();
  void LoginWithApple();
  void LogoutWithApple();
  void OnCloseFailedButtonPressed();
  void OnCloseSuccessButtonPressed();
  void ShowSignOutPopup();

  Ref<Node> appleConnectButton, appleDisconnectButton;
  Ref<MessagePanel> connectSuccess, connectFailed, signOutPopup;
  Ref<UserPopupWithData> connectSuccessWithUser;
  Ref<platform::SettingsManager> settingsManager;

 private:
  void Build() override;
  void BuildPanels();
  void SetButton();
  void OnLoggedIn(bool success, bool userHasUpdated);
  void OnLoggedOut(bool success);

  Ref<Node> _overlays;
};

}  // namespace mm
