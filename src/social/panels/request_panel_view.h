/*
 * Declares the card of a friend request, whose accept path is public so that it can also be
 * triggered without the button.
 */
#pragma once

#include "social/screen/friends_zone_panel_view.h"

namespace mm {

// Someone asks to be the player's friend.
class FriendsZoneFriendRequestPanelView : public FriendsZonePanelView {
 public:
  FriendsZoneFriendRequestPanelView() : FriendsZonePanelView(FriendsZonePanelType::FriendRequest) {}

  void AcceptRequest();
  void OnEraseClicked() override;
  void EraseActionSubmitted() override;

 private:
  void BuildBody(Node& body) override;

  Ref<kit::PushButton> _acceptButton;
};

}  // namespace mm
