#pragma once

#include "core/settings/consts.h"
#include "core/settings/social_user.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class ChooseAGiftPanel;
class FloatingText;
class Image;
namespace kit {
class PushButton;
}

enum class GiftButtonState { Available = 0, Unavailable = 1 };

// The gift button of a friend, in the friends list or on their profile: it opens the choice of
// a card to send, or says why none can be sent today.
class FriendGiftButtonManager : public Node {
 public:
  explicit FriendGiftButtonManager(bool isFriendProfile) : _isFriendProfile(isFriendProfile) {}

  // Without a friend the one bound before is looked up again.
  void SetButtonData(bool isAvailable, Node& cardAnimationTarget,
                     const std::optional<SocialUser>& friendUser = std::nullopt);
  void OnGiftButtonClicked();
  void OpenGiftsSelection();
  void CloseGiftsSelection();
  void DestroyFloatingText();
  bool IsNotInteractable() const;
  GiftButtonState CurrentState() const { return _currentState; }
  bool IsChooseGiftPanelOpen() const { return _isChooseGiftPanelOpen; }

  Event<> GiftSelectionOpened;
  Event<> GiftSelectionClosed;
  // A gift was sent and its animation is over.
  Event<> OnGiftAnimationEnded;

 private:
  void Build() override;
  void OnGiftSelected(CARD_TYPE cardType);
  Task<> SendGift(CARD_TYPE cardType);

  bool _isFriendProfile;
  Ref<kit::PushButton> _button;
  Ref<Node> _clock, _floatingTextAnchor, _chooseAGiftTransform;
  Ref<ChooseAGiftPanel> _chooseAGiftPanel;
  Ref<Node> _cardAGiftAnimationTargetTransform;
  Ref<FloatingText> _floatingText;
  SocialUser _friendSocialUser;
  GiftButtonState _currentState = GiftButtonState::Available;
  bool _isChooseGiftPanelOpen = false;
  Task<> _sending;
};

}  // namespace mm
