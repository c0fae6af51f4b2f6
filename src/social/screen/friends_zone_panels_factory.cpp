/*
 * Builds one friends zone panel per call through the shared Create template, which adds the panel
 * under the given parent and then moves it to the child position unless that is -1. Suggestions
 * and new challenges pass -1 and so stay where they were added, at the end. The other kinds pass
 * on the position that their caller worked out.
 */
#include "social/screen/friends_zone_panels_factory.h"

#include "social/panels/challenge_panel_view.h"
#include "social/panels/friend_panel_view.h"
#include "social/panels/gift_panel_view.h"
#include "social/panels/request_panel_view.h"
#include "social/panels/suggestion_panel_view.h"

namespace mm {

FriendsZoneFriendPanelView& FriendsZonePanelsFactory::CreateFriendPanel(Node& parent,
                                                                        int childIndex) {
  return Create<FriendsZoneFriendPanelView>(parent, childIndex);
}

FriendsZoneFriendRequestPanelView& FriendsZonePanelsFactory::CreateFriendRequestPanel(
    Node& parent, int childIndex) {
  return Create<FriendsZoneFriendRequestPanelView>(parent, childIndex);
}

FriendsZoneFriendSuggestionPanelView& FriendsZonePanelsFactory::CreateFriendSuggestionPanel(
    Node& parent) {
  return Create<FriendsZoneFriendSuggestionPanelView>(parent, -1);
}

FriendsZoneGiftPanelView& FriendsZonePanelsFactory::CreateGiftPanel(Node& parent, int childIndex) {
  return Create<FriendsZoneGiftPanelView>(parent, childIndex);
}

FriendsZoneChallengePanelView& FriendsZonePanelsFactory::CreateChallengePanel(Node& parent,
                                                                              int childIndex) {
  return Create<FriendsZoneChallengePanelView>(parent, childIndex, /*isNewChallenge=*/false);
}

// Same view type as CreateChallengePanel; the constructor flag and the missing position are what
// set it apart.
FriendsZoneChallengePanelView& FriendsZonePanelsFactory::CreateNewChallengePanel(Node& parent) {
  return Create<FriendsZoneChallengePanelView>(parent, -1, /*isNewChallenge=*/true);
}

}  // namespace mm
