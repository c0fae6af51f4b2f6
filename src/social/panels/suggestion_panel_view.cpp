/*
 * Shows a suggested player with a button that sends a friend request. Sending and erasing both end
 * in the card's removal, but with different flags to RemoveFromList, and only sending marks the
 * card as just added.
 */
#include "social/panels/suggestion_panel_view.h"

#include "core/data/data_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "social/friends/friends_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr int kFloatingFontSize = 70;
constexpr float kFloatingSeconds = 1.8f;

}  // namespace

void FriendsZoneFriendSuggestionPanelView::BuildBody(Node& body) {
  AddCard(body);
  AddFriendBadge(body, {-400, 0});
  AddFriendName(body, {-285, 40}, 380);
  kit::Label(body, "Play together!", kit::BodyText(38).Aligned(Align::Start),
             {.at = {-285, -36}, .width = 380, .height = 56, .pivot = Anchor::Left});
  _sendButton =
      kit::Button(body, "Add", kit::Blue,
                  {.name = "AddFriendButton", .at = {300, -4}, .width = 300, .height = 130});
  _sendButton->SetIcon("social/add_friend");
  _sendButton->SetClickSound({});
  _sendButton->OnClick([this] { SendRequest(); });
  // An empty node that marks where the confirmation text appears; SendRequest reads its global
  // position.
  _floatingTextOrgTr = kit::Group(body, {.at = {0, 60}});
  AddEraseButton(body);
}

void FriendsZoneFriendSuggestionPanelView::SendRequest() {
  if (IsNotInteractable) return;
  // Set before RemoveFromList, so that code reacting to the removal can already tell a sent
  // request from an erased suggestion.
  _isJustAdded = true;
  _sendButton->SetInteractable(false);
  Sounds().PlayAcceptFriendRequest();
  Get<DataManager>().friendsManager->SendFriendRequest(SocialData().userId);
  Find<MainSceneManager>()->SetFloatingTextByPosition("Friend request sent!",
                                                      _floatingTextOrgTr->GlobalPosition(),
                                                      kFloatingFontSize, kFloatingSeconds, false);
  RemoveFromList(false);
}

// Raises the flag that SendRequest checks, so no request can go out once erasing has begun.
void FriendsZoneFriendSuggestionPanelView::OnEraseClicked() {
  IsNotInteractable = true;
  FriendsZonePanelView::OnEraseClicked();
}

void FriendsZoneFriendSuggestionPanelView::EraseActionSubmitted() {
  Get<DataManager>().friendsManager->RemoveFriendSuggestion(SocialData().userId);
  RemoveFromList(true);
}

}  // namespace mm
