/*
 * Builds the popup that offers four card types and plays out one choice. A tap on an entry raises
 * its `OnSelected`, the panel answers with the sound for that type and raises `CardSelected` for
 * its owner, and then the entry's card flies to the target. All entries share the panel's
 * `_sendGiftAvailable` flag, which the first choice lowers. `OpenSelectionPanel` has to follow
 * `Build`, as it binds and subscribes the entries made there.
 */
#include "social/gifts/controls/choose_a_gift_panel.h"

#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "kit/kit.h"
#include "social/gifts/gift_manager.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

// Low and close over its button, so that in a list it keeps off the row above as far as it can.
constexpr Vec2 kPanelSize{640, 204};
constexpr float kEntryPitch = 148;
constexpr float kAbove = 112;
constexpr float kEntrySide = 126;
constexpr float kCardHeight = 132;
// Serves both as the length of the hide clip and as the delay before the panel is destroyed, so
// the clip can finish.
constexpr float kHideSeconds = 0.25f;
constexpr float kUnavailableAlpha = 0.5f;
constexpr float kSendSeconds = 0.55f;
constexpr int kProfileSortOrder = 501;

// The order matters: `Entry` looks for a type at its numeric value minus one.
constexpr std::array kCardTypes = {CARD_TYPE::REGULAR, CARD_TYPE::SILVER, CARD_TYPE::GOLD,
                                   CARD_TYPE::DIAMOND};

Clip Hide(Node& panel) { return Clip(kHideSeconds).Scale(panel, kit::ShrinkKeys(0, kHideSeconds)); }

Clip Disable(Node& card) { return Clip(0.4f).Rotation(card, kit::ShakeKeys(0, 0.4f, 10)); }

}  // namespace

void ChooseAGiftPanel::Build() {
  _mainPanel = kit::Group(*this, {.at = {0, kAbove}});
  // The spare place below the button, at -112 - 40 = -152, for popups with too little room above.
  _bottomPosition = kit::Group(*this, {.at = {0, -kAbove - 40}});
  _closeArea = Placed(Add<Button>(), {.name = "GiftChoiceCloseArea", .active = false});
  _closeArea->SetSize({3000, 5000});
  static_cast<Button&>(*_closeArea).OnClick([this] { AskClosePopup(); });
  // First among the children, so it lies behind the panel and does not take the taps meant for the
  // cards.
  _closeArea->SetIndexInParent(0);
  Node& frame =
      kit::Panel(*_mainPanel, kit::Surface::Frame, {.width = kPanelSize.x, .height = kPanelSize.y});
  _spike =
      kit::Picture(frame, "social/spike", {.anchor = Anchor::Bottom, .at = {0, -22}, .width = 70});
  kit::Panel(frame, kit::Surface::Cream, {}).Stretch({18, 18, 18, 28});
  for (size_t index = 0; index < kCardTypes.size(); ++index) {
    // Centres the four entries: x is -222, -74, 74 and 222.
    const float x = (static_cast<float>(index) - 1.5f) * kEntryPitch;
    _selectableGiftViews[index] =
        Placed(frame.Add<FriendSelectableGiftView>(kCardTypes[index]), {.at = {x, 6}});
  }
  _animator = Make<Animator>();
  _animator->Define("hide", Hide(*_mainPanel));
  kit::PopIn(*_mainPanel);
}

FriendSelectableGiftView& ChooseAGiftPanel::Entry(CARD_TYPE type) const {
  return *_selectableGiftViews[static_cast<int>(type) - 1];
}

void ChooseAGiftPanel::OpenSelectionPanel(Node& cardAnimationTarget, Node* openingTransform,
                                          bool isCardPopup) {
  _isCardPopup = isCardPopup;
  const bool aboveLimit = GlobalPosition().y > _showBottomYLimit;
  if (!openingTransform && isCardPopup && aboveLimit) {
    _mainPanel->SetPosition(_bottomPosition->Position());
  }
  // Only the profile variant closes on a tap outside; in a list this huge area would cover the
  // other rows.
  _closeArea->SetActive(!isCardPopup);
  if (!isCardPopup) SetSortOrder(kProfileSortOrder, SortingLayer::Front);
  for (const auto& entry : _selectableGiftViews) {
    // The panel is passed twice, as the parent of the flying card and as the owner that is asked
    // whether a gift may still be sent.
    entry->SetData(cardAnimationTarget, *this, *this);
    entry->OnSelected.Subscribe(*this, &ChooseAGiftPanel::OnGiftSelected);
  }
  _spike->SetActive(!(isCardPopup && aboveLimit));
}

void ChooseAGiftPanel::OnGiftSelected(CARD_TYPE type) {
  // Lowered before anything else, so a tap on another entry is turned away in `SendAnimation`.
  _sendGiftAvailable = false;
  FriendsZoneSoundManager& sounds = Find<FriendsZoneScreenManager>()->SoundManager();
  switch (type) {
    case CARD_TYPE::REGULAR:
      sounds.PlaySendGiftRegular(_isCardPopup);
      break;
    case CARD_TYPE::SILVER:
      sounds.PlaySendGiftSilver(_isCardPopup);
      break;
    case CARD_TYPE::GOLD:
      sounds.PlaySendGiftGold(_isCardPopup);
      break;
    case CARD_TYPE::DIAMOND:
      sounds.PlaySendGiftDiamond(_isCardPopup);
      break;
  }
  CardSelected.Raise(type);
}

void ChooseAGiftPanel::ClosePopup() {
  _animator->SetTrigger("hide");
  DestroyAfter(kHideSeconds);
}

void FriendSelectableGiftView::Build() {
  auto& button = kit::IconButton(
      *this, "", kit::Violet,
      {.name = "GiftChoice" + std::to_string(static_cast<int>(_type)), .width = kEntrySide});
  // No click sound of its own, because the sound depends on whether the type can be sent.
  button.SetClickSound({});
  button.OnClick([this] { OnClicked(); });
  _button = button;
  _card =
      kit::Picture(button.Face(), TierCardSprite(static_cast<int>(_type)), {.height = kCardHeight});
  _animator = Make<Animator>();
  _animator->Define("cardGiftSelectablePanel_disable", Disable(*_card));
}

void FriendSelectableGiftView::SetData(Node& cardAnimationTarget, Node& cardParent,
                                       ChooseAGiftPanel& panel) {
  _cardAnimTargetTransform = cardAnimationTarget;
  _cardParentTransform = cardParent;
  _chooseAGiftManager = panel;
  const auto& sendables = Get<DataManager>().GiftManager->SendAblesGifts();
  const size_t index = static_cast<size_t>(_type) - 1;
  // A list that is too short counts as unavailable and is not read past its end.
  _isTypeAvailable = index < sendables.size() && sendables[index].amount > 0;
  SetAlpha(_isTypeAvailable ? 1 : kUnavailableAlpha);
}

void FriendSelectableGiftView::OnClicked() {
  if (!_isTypeAvailable) {
    Find<FriendsZoneScreenManager>()->SoundManager().PlayGiftDisable();
    _animator->Play("cardGiftSelectablePanel_disable");
    return;
  }
  _sending = SendAnimation();
}

Task<> FriendSelectableGiftView::SendAnimation() {
  // Must be tested before `OnSelected`, whose handler lowers the flag.
  if (!_chooseAGiftManager || !_chooseAGiftManager->SendGiftAvailable()) co_return;
  OnSelected.Raise(_type);
  static_cast<Button&>(*_button).SetInteractable(false);
  // The card goes under the panel and not under `_mainPanel`, so the shrinking in `ClosePopup`
  // does not scale it during its flight.
  _card->SetParent(*_cardParentTransform);
  // Without a target the card shrinks where it is.
  const Vec2 target = _cardAnimTargetTransform ? _cardAnimTargetTransform->GlobalPosition()
                                               : _card->GlobalPosition();
  co_await WaitFrames();
  Animate(*_card).ScaleTo(0.5f, kSendSeconds);
  co_await kit::FlyTo(*_card, target, kSendSeconds);
  // The card may have been destroyed during the flight, so the reference is tested again.
  if (_card) _card->SetActive(false);
}

}  // namespace mm
