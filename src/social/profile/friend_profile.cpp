/*
 * Adds the battle score and the gift and challenge buttons to the common profile. The button
 * events are subscribed to each time the profile is enabled and dropped when it is disabled, so
 * reopening it doesn't stack up handlers. Choosing a game closes the profile, while sending a gift
 * leaves it open.
 */
#include "social/profile/friend_profile.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "social/battles/controls/friend_challenge_button_manager.h"
#include "social/gifts/controls/friend_gift_button_manager.h"
#include "social/gifts/gift_manager.h"

namespace mm {

void FriendProfile::BuildBody(kit::PopupBody& popup) {
  Node& score = kit::Panel(popup, kit::Surface::Lavender, {.width = 790, .height = 200});
  kit::Label(score, "Challenges won", kit::BodyText(38), {.anchor = Anchor::Top, .at = {0, -30}});
  myScore = kit::Label(score, "0", kit::InkText(90), {.at = {-200, -24}});
  kit::Label(score, "You", kit::BodyText(36), {.at = {-200, -80}});
  kit::Label(score, ":", kit::InkText(90), {.at = {0, -24}});
  opponentScore = kit::Label(score, "0", kit::InkText(90), {.at = {200, -24}});
  kit::Label(score, "Friend", kit::BodyText(36), {.at = {200, -80}});
  Row& actions = kit::RowOf(popup, 120, {.height = 200});
  _giftButtonManager = actions.Add<FriendGiftButtonManager>(/*isFriendProfile=*/true);
  _giftButtonManager->SetSize({150, 150});
  _friendProfileChallengeButtonManager = actions.Add<FriendChallengeButtonManager>();
  _friendProfileChallengeButtonManager->SetSize({230, 150});
  _animator = Make<Animator>();
  _animator->Define("mainFriendProfile_hit",
                    Clip(0.4f).Scale(popup.Frame(), {{0, 1}, {0.12f, 1.04f}, {0.4f, 1}}));
}

void FriendProfile::OnEnable() {
  BaseProfile::OnEnable();
  _giftButtonManager->OnGiftAnimationEnded.Subscribe(*this, &FriendProfile::OnGiftSent);
  _friendProfileChallengeButtonManager->OnGameChosen.Subscribe(*this,
                                                               &FriendProfile::CloseFriendProfile);
  // Here the game choice opens at once, as the callback is run directly and not passed on to a
  // listener.
  _friendProfileChallengeButtonManager->GameSelectionClicked.Subscribe(
      *this, [](std::function<void()> openGameSelection) { openGameSelection(); });
}

void FriendProfile::OnDisable() {
  // Floating texts are removed by hand, so that none outlasts the closed profile.
  _giftButtonManager->DestroyFloatingText();
  _friendProfileChallengeButtonManager->DestroyFloatingText();
  _giftButtonManager->OnGiftAnimationEnded.Unsubscribe(*this);
  _friendProfileChallengeButtonManager->OnGameChosen.Unsubscribe(*this);
  _friendProfileChallengeButtonManager->GameSelectionClicked.Unsubscribe(*this);
}

void FriendProfile::SetProfileData(const SocialUser& socialUser) {
  BaseProfile::SetProfileData(socialUser);
  // The counts are the friend's, so they are swapped: a friend with 3 wins and 5 losses shows as 5
  // for "You" and 3 for "Friend".
  myScore->SetNumber(socialUser.battleLost);
  opponentScore->SetNumber(socialUser.battleWins);
  const auto& gifts = Get<DataManager>().GiftManager;
  // Without a gift manager the button is set up as if no gift were available.
  _giftButtonManager->SetButtonData(gifts && gifts->IsGiftAvailableForUserId(socialUser.userId),
                                    *_giftSendTransform, socialUser);
  _friendProfileChallengeButtonManager->SetButtonData(socialUser);
}

void FriendProfile::OnGiftSent() {
  GiftSent.Raise();
  // Only the first gift after opening raises GiftSent and plays the hit; the next OnEnable
  // subscribes again.
  _giftButtonManager->OnGiftAnimationEnded.Unsubscribe(*this);
  _animator->Play("mainFriendProfile_hit");
}

void FriendProfile::CloseFriendProfile() {
  // The gift selection is closed first, so it isn't left open when the profile is hidden.
  _giftButtonManager->CloseGiftsSelection();
  CloseProfile();
}

}  // namespace mm
