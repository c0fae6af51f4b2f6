/*
 * Fills the settings scene with the player's data and answers its buttons. OnStart writes the user
 * record into the nodes that Build made and then fits the scroll view to them; the login and
 * logout events of DataManager run much the same refresh and pass the change on to the home
 * screen's badge. The Facebook link has a scene of its own, which closes this one when its gift
 * animation starts. The close button, the back action and that gift all end in CloseSettingsPopup,
 * which acts only once.
 */
#include "account/settings/settings_popup.h"

#include "account/connect/apple_connect_manager.h"
#include "account/connect/facebook_connect_manager.h"
#include "account/profile/change_name_and_picture_popup.h"
#include "account/settings/contact_mail.h"
#include "account/settings/user_popup_with_data.h"
#include "cards/level_badge/ui_badge_with_progress.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/ui/scroll_view.h"
#include "home/audio/sfx_manager.h"
#include "home/build_settings.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/sdk/url_opener.h"
#include "platform/strings.h"

namespace mm::platform {

void SettingsManager::OnCreate() {
  DataManager& data = Get<DataManager>();
  data.handlefacebookLoggedIn.Subscribe(*this, &SettingsManager::UpdateScreenAfterLogin);
  data.handlefacebookLoggedOut.Subscribe(*this, &SettingsManager::UpdateScreenAfterLogout);
}

void SettingsManager::OnStart() { SetSettingsData(); }

// The size is taken after the texts and the Apple part are filled in, since it is measured from
// the content's height.
void SettingsManager::SetSettingsData() {
  UpdatePlayerInfo();
  appleManager->SetAppleData();
  SetHeaderSize();
  SetFbButton(Get<DataManager>().UserData().fb_connected == 1);
}

// Runs at the start and again after each successful login or logout, so it must be able to write
// over what it wrote before.
void SettingsManager::UpdatePlayerInfo() {
  const Userdata& player = Get<DataManager>().UserData();
  badge->SetBadgeData(player.badge_id);
  badge->SetMyPlayerProfilePic();
  playerID->SetText("Player ID: " + player.user_id);
  // Without a stored user_id the label keeps its text, which is empty as built.
  if (Prefs().HasKey("user_id")) playerName->SetText(Utf8Prefix(player.name, kNameShown));
  discoballsAmount->SetText(std::to_string(player.discoballs));
  SetVipDisplay();
  SetFbButton(player.fb_connected == 1);
}

// Shown only with a VIP week whose board has art; otherwise it stays as built, hidden.
void SettingsManager::SetVipDisplay() {
  const Userdata& player = Get<DataManager>().UserData();
  const auto& tournaments = Get<DataManager>().tournamentInstance;
  const TournamentPtr vip = tournaments ? tournaments->GetVipTournament() : nullptr;
  if (!vip || player.vip_cards < 1 || !vip->boardId) return;
  // Board ids count from 1 and the pictures from 0: board 3 takes index 2, while boards 0 and 4
  // give -1 and 3 and end the method at the next line.
  const int index = *vip->boardId - 1;
  if (index < 0 || index >= kVipBoards) return;
  _openedVip->SetActive(true);
  _openedVipImage->SetSprite(_openedVipImages[index]);
  vipAmount->SetText(std::to_string(player.vip_cards));
}

// Shows one of the two buttons and hides the other; if either is missing, neither is touched.
void SettingsManager::SetFbButton(bool linked) {
  if (!connectButton || !disconnectButton) return;
  connectButton->SetActive(!linked);
  disconnectButton->SetActive(linked);
}

void SettingsManager::SetHeaderSize() {
  CheckForScroller();
  static_cast<Layout&>(*content).Rebuild();
}

// Gives the scroll view the height that the header leaves: a safe area 1920 high gives 1700, so
// content of 1711 scrolls and content of 1700 does not. The list is rebuilt before the comparison,
// as its height may date from before the last change of text. The view goes back to the top each
// time.
void SettingsManager::CheckForScroller() {
  auto& scroll = static_cast<ScrollView&>(*scrollView);
  scroll.SetSize({kDesignWidth, safeArea->Size().y - HEADER_HEIGHT});
  static_cast<Layout&>(*content).Rebuild();
  scroll.SetScrollable(content->Size().y > scroll.Size().y);
  scroll.SetOffset(0);
}

void SettingsManager::SetAndroidScreen() {
  buttonsObject->SetSize({kDesignWidth, ANDROID_BUTTONS_HEIGHT});
  content->SetSize({kDesignWidth, ANDROID_SCREEN_CONTENT_SIZE});
  WexaLogger::Log(*this, "Content height: " + std::to_string(content->Size().y));
}

// The two unnamed flags make no difference here, and a failed login leaves the screen as it was.
void SettingsManager::UpdateScreenAfterLogin(bool success, bool, bool) {
  if (!success) return;
  UpdatePlayerInfo();
  SetHeaderSize();
  // After an Apple link as after a Facebook one, the Facebook buttons tell the Facebook link.
  SetFbButton(Get<DataManager>().UserData().fb_connected == 1);
  if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
}

void SettingsManager::UpdateScreenAfterLogout(bool success) {
  if (!success) return;
  UpdatePlayerInfo();
  SetHeaderSize();
  // UpdatePlayerInfo has set the buttons from the user record; this shows the Connect button
  // whatever the record says.
  SetFbButton(false);
  if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
}

// Serves both Facebook buttons. The popup can be found only once its scene is loaded, hence the
// callback; the reference is kept so that CloseSettingsPopup can unsubscribe from it.
void SettingsManager::FacebookButtonPressed() {
  Get<WexaMain>().LoadScene(FacebookConnectManager::kSceneName, true, Callback<>(this, [this] {
                              _facebookPopup = Find<FacebookConnectManager>();
                              if (!_facebookPopup) return;
                              _facebookPopup->GiftAnimationStarted.Subscribe(
                                  *this, [this] { CloseSettingsPopup(); });
                            }));
}

void SettingsManager::ChangeYourName() {
  Get<SFXManager>().PlayGenericTap();
  changeName->SetActive(true);
}

void SettingsManager::CloseChangeYourName() { changeName->OnCloseButtonPressed(false); }

void SettingsManager::ContactUs() {
  contactButton->SetScale(1);
  const Platform& system = System();
  const ContactDetails details{.userId = Prefs().GetString("user_id"),
                               .deviceModel = system.device.model,
                               .operatingSystem = system.device.os_version,
                               .appVersion = system.options.appVersion};
  Get<UrlOpener>().Open(ContactMailLink(kSupportAddress, details));
}

void SettingsManager::DeleteAccount() {
  // Activating comes first, because the badge and labels that SetData writes to are made in the
  // popup's OnEnable.
  deleteUserPopup->SetActive(true);
  deleteUserPopup->SetData();
}

Task<> SettingsManager::CloseSettingsPopup() {
  // A second tap, or the back action during the closing animation, finds the flag set and returns
  // at once, so the home's popup flag is cleared once.
  if (std::exchange(_isClosing, true)) co_return;
  if (_facebookPopup) _facebookPopup->GiftAnimationStarted.Unsubscribe(*this);
  co_await kit::PopOut(Root());
  // Hides the scene, then clears the home's popup flag.
  Find<HomeManager>()->CloseHomePopup(kSceneName);
}

}  // namespace mm::platform
