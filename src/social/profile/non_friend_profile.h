/*
 * Declares the profile view that offers an open, a locked or a pending invite button, by the
 * player's level and the friend status.
 */
#pragma once

#include "social/profile/base_profile.h"

namespace mm {

class FloatingText;
namespace kit {
class PushButton;
}

// Anybody else's profile, with a way to ask them to be friends.
class NonFriendProfile : public BaseProfile {
 public:
  void SetProfileData(const SocialUser& socialUser) override;
  void SetFriendButton(FRIEND_STATUS status);
  void OnClick();
  void RequestPendingOnClick();
  void AddFriend();
  void CloseNonFriendProfile();

 private:
  void BuildBody(kit::PopupBody& popup) override;
  void OnCloseClicked() override { CloseNonFriendProfile(); }
  void EndOfSendRequest();
  void KeepFloatingText(const std::string& text, Node& at);
  int FriendsZoneUnlockLevel() const;

  Ref<kit::PushButton> openedInviteButton, lockedInviteButton, pendingInviteButton;
  Ref<Node> mainObject;
  Ref<Node> lockedTextPos, pendingTextPos;
  // The latest hint, kept so that the next hint or the close can dismiss it.
  Ref<FloatingText> _floatingText;
};

}  // namespace mm
