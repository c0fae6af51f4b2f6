#pragma once

#include <array>

#include "core/settings/consts.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class FriendSelectableGiftView;
class Image;

// The small choice of a card type to send to a friend.
class ChooseAGiftPanel : public Node {
 public:
  // Above this height of the canvas, a list popup opens below its button, without its spike.
  static constexpr float _showBottomYLimit = 420;

  void OpenSelectionPanel(Node& cardAnimationTarget, Node* openingTransform, bool isCardPopup);
  void ClosePopup();
  void AskClosePopup() { CloseClicked.Raise(); }
  bool SendGiftAvailable() const { return _sendGiftAvailable; }
  void SetSendGiftAvailable(bool available) { _sendGiftAvailable = available; }
  bool IsCardPopup() const { return _isCardPopup; }
  void OnGiftSelected(CARD_TYPE type);
  FriendSelectableGiftView& Entry(CARD_TYPE type) const;

  Event<CARD_TYPE> CardSelected;
  Event<> CloseClicked;

 private:
  void Build() override;

  Ref<Node> _mainPanel, _bottomPosition, _spike, _closeArea;
  std::array<Ref<FriendSelectableGiftView>, 4> _selectableGiftViews;
  Ref<Animator> _animator;
  bool _isCardPopup = true;
  bool _sendGiftAvailable = true;
};

// One card type in the gift choice.
class FriendSelectableGiftView : public Node {
 public:
  explicit FriendSelectableGiftView(CARD_TYPE type) : _type(type) {}

  void SetData(Node& cardAnimationTarget, Node& cardParent, ChooseAGiftPanel& panel);
  void OnClicked();
  bool IsTypeAvailable() const { return _isTypeAvailable; }

  Event<CARD_TYPE> OnSelected;

 private:
  void Build() override;
  Task<> SendAnimation();

  CARD_TYPE _type;
  Ref<Node> _card, _cardParentTransform, _cardAnimTargetTransform;
  Ref<ChooseAGiftPanel> _chooseAGiftManager;
  Ref<Animator> _animator;
  Ref<Node> _button;
  bool _isTypeAvailable = false;
  Task<> _sending;
};

}  // namespace mm
