#pragma once

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace mm {

class FriendsZoneChallengePanelView;
class FriendsZoneFriendPanelView;
class FriendsZoneFriendRequestPanelView;
class FriendsZoneFriendSuggestionPanelView;
class FriendsZoneGiftPanelView;

// Makes the friends tab's panels under their section, at a child position unless it is -1.
class FriendsZonePanelsFactory : public Object {
 public:
  FriendsZoneFriendPanelView& CreateFriendPanel(Node& parent, int childIndex);
  FriendsZoneFriendRequestPanelView& CreateFriendRequestPanel(Node& parent, int childIndex);
  FriendsZoneFriendSuggestionPanelView& CreateFriendSuggestionPanel(Node& parent);
  FriendsZoneGiftPanelView& CreateGiftPanel(Node& parent, int childIndex);
  FriendsZoneChallengePanelView& CreateChallengePanel(Node& parent, int childIndex);
  // A challenge in its first round, always last.
  FriendsZoneChallengePanelView& CreateNewChallengePanel(Node& parent);

 private:
  template <class Panel, class... Args>
  static Panel& Create(Node& parent, int childIndex, Args&&... args) {
    Panel& panel = parent.Add<Panel>(std::forward<Args>(args)...);
    if (childIndex != -1) panel.SetIndexInParent(childIndex);
    return panel;
  }
};

}  // namespace mm
