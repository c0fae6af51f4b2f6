/*
 * Runs the gift button of one friend: a tap opens or closes the card choice, or shows a text when
 * no gift can be sent. A chosen card comes back through `CardSelected` to `SendGift`, which
 * records the gift, refreshes the button, waits for the card's flight and closes the choice.
 * `SetButtonData` has to run before the choice is opened, since it supplies the friend and the
 * target of the flight.
 */
#include "social/gifts/controls/friend_gift_button_manager.h"

#include "core/data/data_manager.h"
#include "home/effects/floating_text.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/controls/choose_a_gift_panel.h"
#include "social/gifts/gift_manager.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr float kButtonSide = 150;
constexpr int kFloatingFontSize = 70;
constexpr float kFloatingSeconds = 1.8f;
// Slightly shorter than the 0.55 s flight in the choice panel, so the panel starts to close as the
// card arrives.
constexpr int kSendAnimationMs = 500;
// Indexed by `GiftButtonState`, so the order must follow that enum.
constexpr std::array<const kit::Hue*, 2> kStateHues = {&kit::Pink, &kit::Grey};

}  // namespace

void FriendGiftButtonManager::Build() {
  _button =
      kit::IconButton(*this, "icons/gift", kit::Pink, {.name = "GiftButton", .width = kButtonSide});
  _button->SetClickSound({});
  _button->OnClick([this] { OnGiftButtonClicked(); });
  _clock = kit::Picture(_button->Face(), "icons/clock", {.at = {48, -48}, .width = 64});
  kit::Sway(*_clock, 10, 1.2f);
  _floatingTextAnchor = kit::Group(*this, {.at = {0, 120}});
  _chooseAGiftTransform = kit::Group(*this, {.at = {0, kButtonSide / 2}});
}

void FriendGiftButtonManager::SetButtonData(bool isAvailable, Node& cardAnimationTarget,
                                            const std::optional<SocialUser>& friendUser) {
  if (friendUser) {
    _friendSocialUser = *friendUser;
  } else if (const auto& friends = Get<DataManager>().friendsManager) {
    // A friend who is not found any more keeps the data bound before.
    _friendSocialUser =
        friends->GetFriendByUserId(_friendSocialUser.userId).value_or(_friendSocialUser);
  }
  _currentState = isAvailable ? GiftButtonState::Available : GiftButtonState::Unavailable;
  _button->SetHue(*kStateHues[static_cast<int>(_currentState)]);
  _clock->SetActive(_currentState == GiftButtonState::Unavailable);
  _cardAGiftAnimationTargetTransform = cardAnimationTarget;
}

bool FriendGiftButtonManager::IsNotInteractable() const { return !_button->IsInteractable(); }

void FriendGiftButtonManager::OnGiftButtonClicked() {
  if (IsNotInteractable()) return;
  if (_currentState == GiftButtonState::Unavailable) {
    Find<FriendsZoneScreenManager>()->SoundManager().PlayActionDisabled();
    const bool allSent = Get<DataManager>().GiftManager->GiftsAmountLeft() < 1;
    // Removes the earlier text first, so repeated taps do not pile texts up.
    DestroyFloatingText();
    _floatingText = Find<MainSceneManager>()->SetFloatingTextByTransform(
        allSent ? "You sent all your\n gifts today." : "You already sent\n them a gift today.",
        *_floatingTextAnchor, kFloatingFontSize, kFloatingSeconds, false);
    return;
  }
  _isChooseGiftPanelOpen ? CloseGiftsSelection() : OpenGiftsSelection();
}

void FriendGiftButtonManager::OpenGiftsSelection() {
  // Sets the flag and tests its old value in one step, so a second call adds no second panel.
  if (std::exchange(_isChooseGiftPanelOpen, true)) return;
  GiftSelectionOpened.Raise();
  _chooseAGiftPanel = _chooseAGiftTransform->Add<ChooseAGiftPanel>();
  Find<FriendsZoneScreenManager>()->SoundManager().PlayGiftSelectionTap();
  _chooseAGiftPanel->CardSelected.Subscribe(*this, &FriendGiftButtonManager::OnGiftSelected);
  _chooseAGiftPanel->CloseClicked.Subscribe(*this, &FriendGiftButtonManager::CloseGiftsSelection);
  // On a profile the panel gets an opening transform and stays above the button; in a list it gets
  // null and may move below.
  _chooseAGiftPanel->OpenSelectionPanel(*_cardAGiftAnimationTargetTransform,
                                        _isFriendProfile ? &*_chooseAGiftTransform : nullptr,
                                        !_isFriendProfile);
}

void FriendGiftButtonManager::CloseGiftsSelection() {
  if (!_isChooseGiftPanelOpen) return;
  // Handlers of this event still see `IsChooseGiftPanelOpen` as true, because the flag is cleared
  // last.
  GiftSelectionClosed.Raise();
  if (_chooseAGiftPanel) {
    // The panel lives on while it shrinks, and a late close request from it must not end up here
    // again.
    _chooseAGiftPanel->CloseClicked.Unsubscribe(*this);
    _chooseAGiftPanel->ClosePopup();
  }
  _isChooseGiftPanelOpen = false;
}

void FriendGiftButtonManager::OnGiftSelected(CARD_TYPE cardType) { _sending = SendGift(cardType); }

Task<> FriendGiftButtonManager::SendGift(CARD_TYPE cardType) {
  GiftManager& gifts = *Get<DataManager>().GiftManager;
  gifts.SendGiftToUserId(_friendSocialUser.userId, cardType);
  // Read after the send: with one card of a type per day the amount falls from 1 to 0 and the
  // button turns grey.
  const int left = gifts.SendAblesGifts()[static_cast<int>(cardType) - 1].amount;
  SetButtonData(left > 0, *_cardAGiftAnimationTargetTransform);
  co_await WaitMs(kSendAnimationMs);
  // The cash was already added in `SendGiftToUserId`; the balances follow once the wait is over.
  Get<WexaMain>().UpdateCashBalances();
  OnGiftAnimationEnded.Raise();
  CloseGiftsSelection();
}

void FriendGiftButtonManager::DestroyFloatingText() {
  // Empties the member before the call, so the same text is not dismissed twice.
  if (_floatingText) std::exchange(_floatingText, {})->Dismiss();
}

}  // namespace mm
