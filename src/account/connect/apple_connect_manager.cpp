/*
 * Shows the Apple row of the settings with one of two buttons, and the panels that follow a
 * sign-in or sign-out. A press only starts the work in AppleModule; the outcome comes back through
 * DataManager's events to OnLoggedIn or OnLoggedOut, which pick the panel and refresh the row.
 * While a panel is open the settings pager is switched off, so each way of closing one has to
 * switch it on again.
 */
#include "account/connect/apple_connect_manager.h"

#include "account/apple_module.h"
#include "account/settings/message_panel.h"
#include "account/settings/pager_interaction.h"
#include "account/settings/settings_popup.h"
#include "account/settings/user_popup_with_data.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr char kAndroid[] = "Android";
constexpr Vec2 kRowButton{760, 130};

}  // namespace

void AppleConnectManager::Build() {
  SetSize(kRowButton);
  appleConnectButton =
      kit::Button(*this, "Sign in with Apple", kit::Black,
                  {.name = "AppleConnectButton", .width = kRowButton.x, .height = kRowButton.y})
          .OnClick([this] { LoginWithApple(); });
  // The icon is set through the concrete button type, because the member holds the button as a
  // plain Node.
  static_cast<kit::PushButton&>(*appleConnectButton).SetIcon("emoji:🔑");
  appleDisconnectButton =
      kit::Button(*this, "Sign out of Apple", kit::Grey,
                  {.name = "AppleDisconnectButton", .width = kRowButton.x, .height = kRowButton.y})
          .OnClick([this] { ShowSignOutPopup(); });
  BuildPanels();
}

// The panels are made once, ahead of need, and afterwards only shown and hidden. They are added to
// _overlays and not to this row, so they can cover the whole popup.
void AppleConnectManager::BuildPanels() {
  connectSuccess = _overlays->Add<MessagePanel>(
      MessagePanel::Content{.name = "AppleConnected",
                            .title = "Connected!",
                            .picture = "icons/check",
                            .text = "Your game is saved with your Apple account.",
                            .onButton = [this] { OnCloseSuccessButtonPressed(); },
                            .onClose = [this] { OnCloseSuccessButtonPressed(); }});
  connectFailed = _overlays->Add<MessagePanel>(
      MessagePanel::Content{.name = "AppleFailed",
                            .title = "Oops!",
                            .picture = "home/offline",
                            .text = "We could not connect your Apple account. Please try again.",
                            .onButton = [this] { OnCloseFailedButtonPressed(); },
                            .onClose = [this] { OnCloseFailedButtonPressed(); }});
  signOutPopup = _overlays->Add<MessagePanel>(
      MessagePanel::Content{.name = "AppleSignOut",
                            .title = "Sign out?",
                            .picture = "emoji:🔑",
                            .text = "Your game stays on this device under the name it had before.",
                            .button = "Sign out",
                            .hue = kit::Red,
                            .onButton = [this] { LogoutWithApple(); },
                            .onClose =
                                [this] {
                                  // Closing the question changes nothing in the account: it only
                                  // undoes what ShowSignOutPopup did.
                                  signOutPopup->Hide();
                                  SetPagerInteraction(*this, true);
                                }});
  // Services already running hold the old account's state, so the only way on is a new start.
  connectSuccessWithUser = _overlays->Add<UserPopupWithData>(UserPopupWithData::Content{
      .name = "AppleRestored",
      .title = "Welcome back!",
      .text = "We found your saved game. Close the app and open it again to play on.",
      .action = "Close app",
      .onAction = [](UserPopupWithData& popup) { popup.CloseApp(); },
      .closable = false});
}

void AppleConnectManager::SetAppleData() {
  // On Android the row hides itself and returns before subscribing, so no Apple event reaches it
  // there.
  if (System().device.platform == kAndroid) {
    settingsManager->SetAndroidScreen();
    SetActive(false);
    return;
  }
  SetButton();
  DataManager& data = Get<DataManager>();
  // Signing in does not hand back a result, so without these subscriptions the row would never
  // learn how it ended.
  data.handleAppleLoggedIn.Subscribe(*this, &AppleConnectManager::OnLoggedIn);
  data.handleAppleLoggedOut.Subscribe(*this, &AppleConnectManager::OnLoggedOut);
}

void AppleConnectManager::SetButton() {
  if (!appleConnectButton || !appleDisconnectButton) return;
  // The stored user data decides, not the last press, so calling this after a failure shows the
  // right button as well. Exactly one of the two is visible.
  const bool linked = Get<DataManager>().UserData().apple_connected == 1;
  appleDisconnectButton->SetActive(linked);
  appleConnectButton->SetActive(!linked);
}

void AppleConnectManager::LoginWithApple() { Get<AppleModule>().SignIn(); }

void AppleConnectManager::LogoutWithApple() { Get<AppleModule>().SignOut(true); }

void AppleConnectManager::OnLoggedIn(bool success, bool userHasUpdated) {
  // Stays off until a close handler turns it on. The panel for a restored account has no such
  // handler, since closing the app is its only action.
  SetPagerInteraction(*this, false);
  if (!success) {
    connectFailed->SetActive(true);
    return;
  }
  settingsManager->UpdateScreenAfterLogin(true, userHasUpdated, false);
  // An updated user means that a saved game was found, which needs a new start; otherwise the
  // plain success panel is enough.
  if (userHasUpdated) {
    connectSuccessWithUser->SetActive(true);
  } else {
    connectSuccess->SetActive(true);
  }
  SetButton();
  settingsManager->SetHeaderSize();
}

void AppleConnectManager::OnCloseFailedButtonPressed() {
  SetPagerInteraction(*this, true);
  Get<SFXManager>().PlayGenericTap();
  connectFailed->Hide();
}

void AppleConnectManager::OnCloseSuccessButtonPressed() {
  SetPagerInteraction(*this, true);
  Get<SFXManager>().PlayGenericTap();
  connectSuccess->Hide();
}

void AppleConnectManager::ShowSignOutPopup() {
  SetPagerInteraction(*this, false);
  signOutPopup->SetActive(true);
}

// Runs for both outcomes: the question closes and the pager works again either way, but the
// player's details are refreshed only if the logout succeeded.
void AppleConnectManager::OnLoggedOut(bool success) {
  if (success) settingsManager->UpdatePlayerInfo();
  SetButton();
  signOutPopup->Hide();
  SetPagerInteraction(*this, true);
}

}  // namespace mm
