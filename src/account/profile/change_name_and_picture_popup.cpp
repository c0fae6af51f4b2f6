/*
 * Shows the profile editor and applies what the player changes in it. Each activation builds a new
 * window, and closing destroys it, so the references to its widgets are good only while it is
 * open. Done accepts the picture first and then checks the name; a bad name keeps the editor open.
 * Both ways of closing go through OnCloseButtonPressed, whose flag blocks further taps during the
 * closing animation.
 */
#include "account/profile/change_name_and_picture_popup.h"

#include <fmt/format.h>

#include "account/profile/image_picker.h"
#include "account/profile/name_rule.h"
#include "account/settings/pager_interaction.h"
#include "account/settings/settings_popup.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "engine/ui/text_field.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/events/leaderboard/leaderboard_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr float kPictureSide = 330;
constexpr float kPortraitSide = 250;
constexpr Vec2 kFieldSize{700, 130};
// The standings' tab that shows a new picture first.
constexpr char kCountryTab[] = "Country";

}  // namespace

void ChangeNameAndPicturePopup::Build() {
  Stretch();
  SetActive(false);
  // Badge ids start at 1 and the vector at 0, so badge 3 is found at index 2.
  for (int id = 1; id <= UIBadge::kBadgeCount; ++id)
    _badgesSprites.push_back(fmt::format("Badges/badge_no_progress_{}", id));
}

void ChangeNameAndPicturePopup::OnCreate() { currentProfileImg = UIBadge::kDefaultAvatar; }

void ChangeNameAndPicturePopup::OnEnable() {
  _isClosing = false;
  // The pager stays blocked until Close turns it on again after the animation.
  SetPagerInteraction(*this, false);
  _window = kit::Fill(*this, "ChangeNamePopup");
  // Closing from the popup's own button counts as a cancel, hence the false.
  auto& popup = kit::Popup(
      *_window, {.title = "Edit Profile", .onClose = [this] { OnCloseButtonPressed(false); }});
  BuildPicture(popup);
  BuildName(popup);
  kit::Button(popup, "Done", kit::Green, {.name = "DoneButton"}).OnClick([this] { DonePressed(); });
}

void ChangeNameAndPicturePopup::BuildPicture(Node& popup) {
  const Userdata& player = Get<DataManager>().UserData();
  Node& stage = kit::Group(popup, {.width = kPictureSide, .height = kPictureSide});
  Node& window = kit::Group(stage, {.width = kPortraitSide, .height = kPortraitSide});
  // Half the side as radius, 125 of 250, makes the square picture a circle.
  window.ClipChildren(kPortraitSide / 2);
  profileImg = kit::Picture(window, UIBadge::kDefaultAvatar, {.name = "ProfilePicture"});
  profileImg->SetFit(ImageFit::Cover);
  profileImg->Stretch();
  badge = kit::Picture(stage, {}, {.width = kPictureSide, .height = kPictureSide});
  // The badge's art is indexed by its id; an id without art keeps the plain ring.
  const int index = player.badge_id - 1;
  // Id 1 gives index 0. Id 0 gives -1, which would be out of range, and falls back to the first
  // sprite.
  badge->SetSprite(index >= 0 && index < static_cast<int>(_badgesSprites.size())
                       ? _badgesSprites[index]
                       : _badgesSprites.front());
  if (Prefs().GetInt("updated_avatar") == 1) {
    Get<AssetDownloader>().SetImageFromUrl(player.avatar_url, *profileImg);
  }
  // The baseline for later: AcceptPicture compares the shown sprite with it to see whether a new
  // picture was chosen.
  currentProfileImg = profileImg->GetSprite();
  kit::RoundButton(stage, "emoji:📷", kit::Blue,
                   {.name = "ChangePicture", .at = {118, -118}, .width = 120})
      .OnClick([this] { SetUserImage(); });
}

void ChangeNameAndPicturePopup::BuildName(Node& popup) {
  Node& well =
      kit::Panel(popup, kit::Surface::White, {.width = kFieldSize.x, .height = kFieldSize.y});
  inputField = Placed(well.Add<TextField>(kit::InkText(58), "Your name", kNameLimit),
                      {.name = "NameField", .width = kFieldSize.x - 80, .height = 90});
  inputField->SetValue(Get<DataManager>().UserData().name);
  errorMessage = kit::Label(popup, "2 or more letters, digits, spaces or _", kit::BodyText(38),
                            {.name = "NameError", .width = 760});
  errorMessage->SetColor(kit::Red.bottom);
  errorMessage->SetActive(false);
}

void ChangeNameAndPicturePopup::SetUserImage() {
  if (!profileImg) return;
  Get<SFXManager>().PlayGenericTap();
  Get<ImagePicker>().SelectFromGallery(profileImg, true);
}

void ChangeNameAndPicturePopup::DonePressed() {
  if (_isClosing) return;
  DataManager& data = Get<DataManager>();
  // Comes before the name check, so a new picture is accepted even when the name is then refused.
  if (profileImg) AcceptPicture();

  const std::string name = inputField->Value();
  if (!IsValidPlayerName(name)) {
    ShowError();
  } else {
    // An unchanged name is not sent again, and the standings are not refreshed for it, but the
    // editor still closes as done.
    if (name != data.UserData().name) {
      data.setUserName(name);
      RefreshShownStandings();
    }
    OnCloseButtonPressed(true);
  }
  // Runs after a refused name too, because the picture may have been accepted by then.
  if (const auto settings = Find<platform::SettingsManager>()) settings->UpdatePlayerInfo();
}

void ChangeNameAndPicturePopup::AcceptPicture() {
  DataManager& data = Get<DataManager>();
  if (profileImg->GetSprite() != currentProfileImg) {
    Get<ImagePicker>().AcceptImageSelection();
    // Moves the baseline to the accepted picture, so pressing Done again after a refused name does
    // not accept the same picture twice.
    currentProfileImg = profileImg->GetSprite();
  }
  if (data.IsFeatureUnlocked(FEATURES::LEADERBOARD)) {
    if (const auto leaderboard = Find<LeaderboardManager>()) {
      leaderboard->SetData();
      leaderboard->SetPlayersData(kCountryTab);
    }
  }
  if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
}

// The standings on screen show the new name at once, on the tab they were showing.
void ChangeNameAndPicturePopup::RefreshShownStandings() {
  const auto leaderboard = Find<LeaderboardManager>();
  if (leaderboard && leaderboard->IsScreenVisibilityOn()) {
    // A copy: the standings replace their current tab with the one they are given.
    const std::string tab = leaderboard->CurrentTab();
    leaderboard->SetPlayersData(tab);
  }
}

void ChangeNameAndPicturePopup::ShowError() {
  // Stops the timer of an earlier error. With errors at 0 and 1.5 seconds, the first timer would
  // hide the second message at 2 instead of 3.5.
  _errorTimer.Stop();
  kit::PopIn(*errorMessage);
  kit::Shake(*inputField->Parent());
  _errorTimer = After(kErrorSeconds, [this] { errorMessage->SetActive(false); });
}

void ChangeNameAndPicturePopup::OnCloseButtonPressed(bool pressedDone) {
  // A second tap while the window animates out would otherwise start Close again, destroying the
  // window twice and raising PopupClosed twice. The flag is cleared by the next OnEnable.
  if (_isClosing) return;
  _isClosing = true;
  if (!pressedDone && Prefs().GetInt("updated_avatar") != 1) {
    profileImg->SetSprite(currentProfileImg);
  }
  inputField->SetValue(Get<DataManager>().UserData().name);
  // The timer's callback uses errorMessage, which goes away with the window, so it must not fire
  // after Close.
  _errorTimer.Stop();
  errorMessage->SetActive(false);
  Close();
}

Task<> ChangeNameAndPicturePopup::Close() {
  // The window has to live until its animation ends. PopupClosed comes last, so its listeners find
  // the editor inactive and the pager usable, and may open the editor again.
  co_await kit::PopOut(*_window);
  _window->Destroy();
  SetActive(false);
  SetPagerInteraction(*this, true);
  PopupClosed.Raise();
}

}  // namespace mm
