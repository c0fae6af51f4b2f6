/*
 * Runs the profile of a player who can be asked to become a friend. Three buttons share one place,
 * and the player's level and the friend status decide which of them shows. The locked and pending
 * ones answer a click with a floating hint, while the open one sends the request and closes the
 * profile once its message has ended.
 */
#include "social/profile/non_friend_profile.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/effects/floating_text.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

constexpr int kFloatingFontSize = 70;
constexpr float kFloatingSeconds = 1.8f;

}  // namespace

void NonFriendProfile::BuildBody(kit::PopupBody& popup) {
  mainObject = popup.Frame();
  Node& buttons = kit::Group(popup, {.width = 600, .height = 170});
  openedInviteButton = kit::Button(buttons, "Add friend", kit::Green, {.name = "AddFriend"});
  openedInviteButton->SetIcon("social/add_friend");
  openedInviteButton->OnClick([this] { AddFriend(); });
  lockedInviteButton = kit::Button(buttons, "Add friend", kit::Grey, {.name = "AddFriendLocked"});
  lockedInviteButton->SetIcon("icons/lock");
  lockedInviteButton->OnClick([this] { OnClick(); });
  pendingInviteButton =
      kit::Button(buttons, "Pending", kit::Blue, {.name = "RequestPending", .active = false});
  pendingInviteButton->SetIcon("icons/clock");
  pendingInviteButton->OnClick([this] { RequestPendingOnClick(); });
  // Built active, so it is switched off here. The locked button is then the only one showing until
  // SetFriendButton chooses.
  openedInviteButton->SetActive(false);
  lockedTextPos = kit::Group(buttons, {.at = {0, 150}});
  pendingTextPos = kit::Group(buttons, {.at = {0, 150}});
}

void NonFriendProfile::SetProfileData(const SocialUser& socialUser) {
  BaseProfile::SetProfileData(socialUser);
  SetFriendButton(socialUser.friendStatus);
}

// The zone opens one level after the feature's row, so a row at level 4 gives 5. Without a row the
// result is 0, and no level from 0 up is held back.
int NonFriendProfile::FriendsZoneUnlockLevel() const {
  const auto row = Get<DataManager>().progressionManager->GetLevelByFeatureId(FEATURES::FRIENDZONE);
  return row ? row->level + 1 : 0;
}

void NonFriendProfile::SetFriendButton(FRIEND_STATUS status) {
  // Returning before the buttons are touched leaves the locked one in place.
  if (Get<DataManager>().UserData().currentLevel < FriendsZoneUnlockLevel()) return;
  lockedInviteButton->SetActive(false);
  openedInviteButton->SetActive(status == FRIEND_STATUS::NOT_FRIENDS ||
                                status == FRIEND_STATUS::FRIENDS);
  pendingInviteButton->SetActive(status == FRIEND_STATUS::PENDING);
}

void NonFriendProfile::KeepFloatingText(const std::string& text, Node& at) {
  // The earlier hint goes first, so repeated clicks do not pile up texts.
  if (_floatingText) _floatingText->Dismiss();
  _floatingText = Find<MainSceneManager>()->SetFloatingTextByTransform(text, at, kFloatingFontSize,
                                                                       kFloatingSeconds, false);
}

void NonFriendProfile::OnClick() {
  KeepFloatingText("Unlock at level " + std::to_string(FriendsZoneUnlockLevel()), *lockedTextPos);
}

void NonFriendProfile::RequestPendingOnClick() {
  KeepFloatingText("Request pending", *pendingTextPos);
}

void NonFriendProfile::AddFriend() {
  if (const auto& friends = Get<DataManager>().friendsManager) {
    friends->SendFriendRequest(ShownUser().userId);
  }
  mainObject->SetActive(false);
  // The message is placed on this node because the frame has just been hidden. Its Finished event
  // is what closes the profile.
  FloatingText& sent = Find<MainSceneManager>()->SetFloatingTextByTransform(
      "Friend request sent!", *this, kFloatingFontSize, kFloatingSeconds, false);
  sent.Finished.Subscribe(*this, &NonFriendProfile::EndOfSendRequest);
}

void NonFriendProfile::EndOfSendRequest() {
  mainObject->SetActive(true);
  CloseProfile();
}

void NonFriendProfile::CloseNonFriendProfile() {
  // The reference is emptied as the hint is dismissed, so a second close does not dismiss it
  // again.
  if (_floatingText) std::exchange(_floatingText, {})->Dismiss();
  CloseProfile();
}

}  // namespace mm
