#pragma once

#include "social/screen/friends_zone_panel_view.h"

namespace mm {

// A player the server suggests as a friend.
class FriendsZoneFriendSuggestionPanelView : public FriendsZonePanelView {
 public:
  FriendsZoneFriendSuggestionPanelView()
      : FriendsZonePanelView(FriendsZonePanelType::FriendSuggestion) {}

  void SendRequest();
  void OnEraseClicked() override;
  void EraseActionSubmitted() override;
  // The request went out from here, and the panel is already leaving to the right.
  bool IsJustAdded() const { return _isJustAdded; }

 private:
  void BuildBody(Node& body) override;

  Ref<kit::PushButton> _sendButton;
  Ref<Node> _floatingTextOrgTr;
  bool _isJustAdded = false;
};

}  // namespace mm
