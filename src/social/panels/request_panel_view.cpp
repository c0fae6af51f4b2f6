/*
 * Shows a friend request that can be accepted or declined. Accepting acts at once and takes the
 * card off the list, while declining first goes through the base class's erase request and is
 * carried out in EraseActionSubmitted.
 */
#include "social/panels/request_panel_view.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "social/friends/friends_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {

void FriendsZoneFriendRequestPanelView::BuildBody(Node& body) {
  AddCard(body);
  AddFriendBadge(body, {-400, 0});
  AddFriendName(body, {-285, 40}, 380);
  kit::Label(body, "wants to be friends!", kit::BodyText(38).Aligned(Align::Start),
             {.at = {-285, -36}, .width = 380, .height = 56, .pivot = Anchor::Left});
  _acceptButton =
      kit::Button(body, "Accept", kit::Green,
                  {.name = "AcceptButton", .at = {300, -4}, .width = 300, .height = 130});
  // AcceptRequest plays its own sound, so the button's is cleared.
  _acceptButton->SetClickSound({});
  _acceptButton->OnClick([this] { AcceptRequest(); });
  AddEraseButton(body);
}

void FriendsZoneFriendRequestPanelView::AcceptRequest() {
  if (IsNotInteractable) return;
  Sounds().PlayAcceptFriendRequest();
  _acceptButton->SetInteractable(false);
  Get<DataManager>().friendsManager->AcceptFriendRequest(SocialData().userId);
  RemoveFromList(false);
}

// Blocks the accept button before the erase request goes out, so a request being declined can't be
// accepted too: AcceptRequest returns early while the flag is set.
void FriendsZoneFriendRequestPanelView::OnEraseClicked() {
  IsNotInteractable = true;
  FriendsZonePanelView::OnEraseClicked();
}

void FriendsZoneFriendRequestPanelView::EraseActionSubmitted() {
  Get<DataManager>().friendsManager->DeclineFriendRequest(SocialData().userId);
  RemoveFromList(true);
}

}  // namespace mm
