/*
 * Runs the Facebook scene, which either connects or offers to log out, depending on the link found
 * at start. Connecting shows a loader and locks the home screen until DataManager's event arrives,
 * and OnLoggedIn then picks a panel for failure, plain success, a gift or a restored game. With a
 * gift, the panel leads on to the Gift animation before the scene closes. Apart from the restored
 * game, which ends in closing the app, the paths finish in Unload, which removes the scene.
 */
#include "account/connect/facebook_connect_manager.h"

#include "account/settings/message_panel.h"
#include "account/settings/settings_popup.h"
#include "account/settings/user_popup_with_data.h"
#include "cards/decks_screen/decks_screen_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/gift/gift.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/loader_object_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "social/screen/friends_zone_screen_manager.h"

namespace mm {
namespace {

constexpr char kConnectLock[] = "FB connect";

void LockHome(const Object& context, const char* action, bool locked) {
  // The home screen may not be there, in which case there is nothing to lock. The same holds for
  // the other screens looked up with Find below.
  if (const auto home = context.Find<HomeManager>()) home->ManualLock(action, locked, false);
}

}  // namespace

void FacebookConnectManager::Build() {
  loaderObjectManager = Add<LoaderObjectManager>();
  loaderObjectManager->SetActive(false);
  BuildPanels();
}

void FacebookConnectManager::BuildPanels() {
  connectSuccess = Add<MessagePanel>(MessagePanel::Content{
      .name = "FbConnected",
      .title = "Connected!",
      .picture = "icons/check",
      .text = "Your game is saved with Facebook. Play on any phone with the same login.",
      .onButton = [this] { OnCloseSuccessButtonPressed(); },
      .onClose = [this] { OnCloseSuccessButtonPressed(); }});
  // This panel is given no close handler; its button leads into the animation, and the scene is
  // left once the gift is claimed.
  connectSuccessWithGift = Add<MessagePanel>(
      MessagePanel::Content{.name = "FbGift",
                            .title = "Connected!",
                            .picture = "icons/gift",
                            .text = "Thanks for connecting! Here is a gift for you.",
                            .button = "Open",
                            .hue = kit::Gold,
                            .onButton = [this] { StartGiftAnimation(); }});
  fbSuccessMainImage = connectSuccessWithGift;
  // The same panel is both the main image and the one entry in this list, so StartGiftAnimation
  // already hides it before GiftOpened does.
  _giftObjectsToTurnOff = {connectSuccessWithGift};
  connectFailed = Add<MessagePanel>(
      MessagePanel::Content{.name = "FbFailed",
                            .title = "Oops!",
                            .picture = "home/offline",
                            .text = "We could not connect to Facebook. Please try again.",
                            .onButton = [this] { OnCloseFailedButtonPressed(); },
                            .onClose = [this] { OnCloseFailedButtonPressed(); }});
  disconnectScreen = Add<MessagePanel>(MessagePanel::Content{
      .name = "FbDisconnect",
      .title = "Facebook",
      .picture = "icons/fans",
      .text = "Your game is saved with Facebook. Log out to play on this phone alone.",
      .button = "Log out",
      .hue = kit::Red,
      .onButton = [this] { DisconnectFromFacebook(); },
      .onClose = [this] { CloseDisconnectPopup(); }});
  // Services already running hold the old account's state, so the only way on is a new start.
  connectSuccessWithUser = Add<UserPopupWithData>(UserPopupWithData::Content{
      .name = "FbRestored",
      .title = "Welcome back!",
      .text = "We found your saved game. Close the app and open it again to play on.",
      .action = "Close app",
      .onAction = [](UserPopupWithData& popup) { popup.CloseApp(); },
      .closable = false});
}

void FacebookConnectManager::OnStart() {
  DataManager& data = Get<DataManager>();
  _connectedToFacebook = data.UserData().fb_connected == 1;
  // Subscribing comes before Connect below, so an outcome that arrives at once still finds its
  // handler.
  data.handlefacebookLoggedIn.Subscribe(*this, &FacebookConnectManager::OnLoggedIn);
  data.handlefacebookLoggedOut.Subscribe(*this, &FacebookConnectManager::OnLoggedOut);
  if (_connectedToFacebook) {
    OpenDisconnectPopup();
  } else {
    Connect();
  }
}

void FacebookConnectManager::OpenDisconnectPopup() {
  LockHome(*this, "OpenDisconnectPopup", true);
  disconnectScreen->SetActive(true);
}

void FacebookConnectManager::Connect() {
  // An account that is already linked starts no second login, and neither the loader nor the lock
  // is touched.
  if (_connectedToFacebook) return;
  loaderObjectManager->SetActive(true);
  LockHome(*this, kConnectLock, true);
  connectFailed->SetActive(false);
  Get<DataManager>().connectToFacebook();
}

void FacebookConnectManager::OnLoggedIn(bool success, bool userHasUpdated, bool hasConnectionGift) {
  loaderObjectManager->SetActive(false);
  // Released under the same name that Connect locked with, and before the outcome is looked at, so
  // a failed login does not leave the home screen locked.
  LockHome(*this, kConnectLock, false);
  if (!success) {
    connectFailed->SetActive(true);
    return;
  }
  _connectedToFacebook = true;
  // The screens behind this scene still show the state from before the link, so those that exist
  // are told to refresh.
  if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
  if (const auto decks = Find<DecksScreenManager>()) decks->SetScreenData();
  if (const auto friends = Find<FriendsZoneScreenManager>())
    friends->OnFacebookConnectionsChanged(true);
  ShowSuccessPanels(userHasUpdated, hasConnectionGift);
}

// A restored game comes before a gift: if both flags are set, only the restored panel is shown and
// no gift is credited here.
void FacebookConnectManager::ShowSuccessPanels(bool userHasUpdated, bool hasConnectionGift) {
  loaderObjectManager->SetActive(false);
  if (userHasUpdated) {
    connectSuccessWithUser->SetActive(true);
  } else if (!hasConnectionGift) {
    connectSuccess->SetActive(true);
  } else {
    // Brings the home tab to the front before the gift panel appears.
    if (const auto main = Find<MainSceneManager>()) main->bottomBarManager->OnHomeButtonPressed();
    CreditConnectionGift();
    connectSuccessWithGift->SetActive(true);
  }
}

// The gift is the player's once the link is made, whether or not they stay to open it.
void FacebookConnectManager::CreditConnectionGift() {
  // The exchange returns the old flag and sets it in one step: the first call gets false and
  // claims the gift, a second gets true and leaves.
  if (std::exchange(_giftCredited, true)) return;
  DataManager& data = Get<DataManager>();
  data.claimGiftBox(data.GetConnectionGiftId(), false);
}

void FacebookConnectManager::StartGiftAnimation() {
  for (const Ref<Node>& object : _giftObjectsToTurnOff)
    object->SetActive(false);
  _gift = Add<Gift>();
  // Passes the start of the animation on to this object's own listeners, after the panel's image
  // is hidden.
  _gift->GiftAnimationStarted.Subscribe(*this, [this] {
    GiftOpened();
    GiftAnimationStarted.Raise();
  });
  _gift->GiftClaimed.Subscribe(*this, &FacebookConnectManager::OnGiftClaimed);
  // Set last, so that both handlers are in place before the gift has anything to show.
  _gift->SetGiftData(Get<DataManager>().GetConnectionGiftId());
}

void FacebookConnectManager::GiftOpened() { fbSuccessMainImage->SetActive(false); }

// Claiming may have changed the decks and the home figures, so both are refreshed before the scene
// is closed the same way as after a plain success.
void FacebookConnectManager::OnGiftClaimed() {
  if (const auto decks = Find<DecksScreenManager>()) decks->CheckForNewDeck();
  if (const auto home = Find<HomeManager>()) home->UpdateHomeData();
  OnCloseSuccessButtonPressed();
}

void FacebookConnectManager::OnCloseSuccessButtonPressed() {
  LockHome(*this, kConnectLock, false);
  Get<SFXManager>().PlayGenericTap();
  // Both panels are hidden because this handler ends the plain path and the gift path alike.
  connectSuccessWithGift->Hide();
  connectSuccess->Hide();
  Unload();
}

void FacebookConnectManager::OnCloseFailedButtonPressed() {
  Get<SFXManager>().PlayGenericTap();
  connectFailed->Hide();
  LockHome(*this, kConnectLock, false);
  Unload();
}

void FacebookConnectManager::DisconnectFromFacebook() {
  // Switched off while the logout runs, so a second press cannot send another one; OnLoggedOut
  // switches it on again.
  if (const Ref<Button> button = disconnectScreen->ActionButton()) button->SetInteractable(false);
  Get<DataManager>().disconnectFromFacebook();
}

void FacebookConnectManager::OnLoggedOut(bool success) {
  if (const Ref<Button> button = disconnectScreen->ActionButton()) button->SetInteractable(true);
  // After a failure the screen stays open with a working button, so the player can try again or
  // close it.
  if (!success) return;
  _connectedToFacebook = false;
  if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
  if (const auto settings = Find<platform::SettingsManager>()) {
    settings->UpdatePlayerInfo();
    settings->SetHeaderSize();
  }
  // A successful logout leaves by the same way as the close button, which also unlocks the home
  // screen and unloads the scene.
  CloseDisconnectPopup();
}

void FacebookConnectManager::CloseDisconnectPopup() {
  LockHome(*this, "CloseDisconnectPopup", false);
  disconnectScreen->Hide();
  Unload();
}

Task<> FacebookConnectManager::Unload() {
  // The callers have just called Hide on a panel; unloading at once would take it away together
  // with the scene, so the scene stays for another 0.3 seconds.
  co_await WaitSeconds(0.3f);
  Get<WexaMain>().UnloadScene(kSceneName);
}

}  // namespace mm
