/*
 * Builds the card of one friend and links its gift and challenge controls to the panel's own
 * events. BuildBody creates the controls, OnStart subscribes to them once they exist, and
 * SetPanelData fills them for a given friend. What the controls report is passed on through the
 * panel's events, so a listener needs to know only the panel. Removing a friend takes two steps:
 * the erase click raises a request, and the friend is removed when EraseActionSubmitted runs.
 */
#include "social/panels/friend_panel_view.h"

#include "core/data/data_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"
#include "social/battles/controls/friend_challenge_button_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/controls/friend_gift_button_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr Vec2 kBadgeAt{-400, 0};
constexpr Vec2 kNameAt{-285, 40};
constexpr float kNameWidth = 330;
constexpr Vec2 kGiftButtonAt{150, 12};
constexpr Vec2 kRewardAt{150, -80};
constexpr Vec2 kChallengeButtonAt{345, 0};

// Swells the body from 1 to 1.05 at 0.12 s and is back at 1 by 0.4 s, so repeated plays leave no
// change in size.
Clip FriendPanelHit(Node& body) {
  return Clip(0.4f).Scale(body, {{0, 1}, {0.12f, 1.05f}, {0.4f, 1}});
}

}  // namespace

void FriendsZoneFriendPanelView::BuildBody(Node& body) {
  AddCard(body);
  AddFriendBadge(body, kBadgeAt);
  AddFriendName(body, kNameAt, kNameWidth);
  // The parent of the returned node is kept, because SetPanelData has to switch the whole pill and
  // not just its inner part.
  _newRibbon =
      kit::TagPill(body, "NEW!", {.at = {-285, -40}, .width = 130, .active = false}).Parent();
  _newRibbon->SetPivot(Anchor::Left);
  _friendGiftButtonManager =
      Placed(body.Add<FriendGiftButtonManager>(/*isFriendProfile=*/false), {.at = kGiftButtonAt});
  Node& reward = kit::RowOf(body, 6, {.at = kRewardAt});
  _giftRewardValueText = kit::Label(reward, "+0", kit::InkText(40));
  kit::Picture(reward, "icons/cash", {.width = 48});
  _friendProfileChallengeButtonManager =
      Placed(body.Add<FriendChallengeButtonManager>(), {.at = kChallengeButtonAt});
  // An empty node at the badge's position; SetPanelData hands it to the gift button as the
  // animation's target.
  _cardAGiftAnimationTargetTransform = kit::Group(body, {.at = kBadgeAt});
  AddEraseButton(body);
  _animationController = Make<Animator>();
  _animationController->Define("friendPanel_hit", FriendPanelHit(body));
}

void FriendsZoneFriendPanelView::OnStart() {
  _giftRewardValueText->SetText(
      "+" + std::to_string(Get<DataManager>().GiftManager->GiftRewardCashBack()));
  FriendGiftButtonManager& gifts = *_friendGiftButtonManager;
  FriendChallengeButtonManager& challenge = *_friendProfileChallengeButtonManager;
  gifts.OnGiftAnimationEnded.Subscribe(*this, &FriendsZoneFriendPanelView::OnGiftSent);
  challenge.OnGameChosen.Subscribe(*this, &FriendsZoneFriendPanelView::OnGameSelected);
  // Passes the panel along, so that a listener can tell which of several cards opened its
  // selection.
  gifts.GiftSelectionOpened.Subscribe(*this, [this] { GiftSelectionOpened.Raise(*this); });
  gifts.GiftSelectionClosed.Subscribe(*this, [this] { GiftSelectionClosed.Raise(); });
  challenge.GameSelectionClicked.Subscribe(*this,
                                           &FriendsZoneFriendPanelView::OnGameSelectionClicked);
  challenge.GameSelectionClosed.Subscribe(*this, [this] { GameSelectionClosed.Raise(); });
  // Opening the friend's profile from the badge closes a gift selection still open on this card.
  _friendBadge->ProfileOpened.Subscribe(
      *this, &FriendsZoneFriendPanelView::CheckAndCloseGiftSelectionPopup);
}

void FriendsZoneFriendPanelView::SetPanelData(const SocialUser& userData) {
  // Comes first because both buttons below are given SocialData() rather than the argument.
  SetFriendProfileData(userData);
  _friendProfileChallengeButtonManager->SetButtonData(SocialData());
  _newRibbon->SetActive(userData.newFriend);
  _friendGiftButtonManager->SetButtonData(
      Get<DataManager>().GiftManager->IsGiftAvailableForUserId(userData.userId),
      *_cardAGiftAnimationTargetTransform, SocialData());
}

void FriendsZoneFriendPanelView::OnGiftSent() {
  GiftSent.Raise();
  _animationController->Play("friendPanel_hit");
}

// The callback that opens the game choice is not run here: the listener of GameSelectionClicked
// receives it and decides when to call it. InteractionToggle goes out before that.
void FriendsZoneFriendPanelView::OnGameSelectionClicked(std::function<void()> openGameSelection) {
  InteractionToggle.Raise(true);
  GameSelectionClicked.Raise(std::move(openGameSelection));
}

void FriendsZoneFriendPanelView::OnGameSelected() {
  GameSelected.Raise();
  InteractionToggle.Raise(false);
}

void FriendsZoneFriendPanelView::CheckAndCloseGiftSelectionPopup() {
  _friendGiftButtonManager->CloseGiftsSelection();
}

void FriendsZoneFriendPanelView::OnEraseClicked() {
  CheckAndCloseGiftSelectionPopup();
  InvokeEraseActionRequest(FriendsZoneEraseActionState::RemoveFriend);
}

void FriendsZoneFriendPanelView::EraseActionSubmitted() {
  Get<DataManager>().friendsManager->RemoveFriend(SocialData().userId);
  Sounds().PlayCardErase();
  RemoveFromList(true);
}

}  // namespace mm
