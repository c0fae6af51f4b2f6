/*
 * Declares the card for a gift in the feed, including the entry points that let the onboarding
 * show and collect a sample. A real gift goes through SetPanelData, while a sample can be given
 * just an animation target.
 */
#pragma once

#include "social/gifts/card_gift.h"
#include "social/screen/friends_zone_panel_view.h"

namespace mm {

class Animator;
class Image;

// A card that a friend sent, waiting in the feed to be collected.
class FriendsZoneGiftPanelView : public FriendsZonePanelView {
 public:
  FriendsZoneGiftPanelView() : FriendsZonePanelView(FriendsZonePanelType::Gift) {}

  void SetPanelData(const SocialUser& sender, const CardGift& gift, Node& giftAnimParent);
  void SetGiftData(const CardGift& gift);
  void SetGiftAnimTarget(Node& target) { _giftTargetTransform = target; }
  void ShowPanel(bool isJustInstantiated) override;
  Task<> TweenIntoList() override;
  void OnCollectClicked(bool isOnboarding);
  void OnOnboardingClicked() { OnCollectClicked(true); }
  // Returns the default gold gift until SetGiftData has run.
  const CardGift& GiftData() const { return _giftData; }
  kit::PushButton& CollectButton() const { return *_collectButton; }

 private:
  void BuildBody(Node& body) override;
  Task<> Collect(bool isOnboarding);
  void PlayCollectSound() const;
  void KeepGiftOnPanel();

  Ref<Image> _sackImage, _cardImage;
  Ref<kit::PushButton> _collectButton;
  // The container changes parent twice: from the body to the panel once in place, then to the
  // target when collected.
  Ref<Node> _giftContainer, _giftTargetTransform;
  Ref<Animator> _giftAnimation;
  CardGift _giftData{CARD_TYPE::GOLD, 1};
  bool _hasGiftData = false;
  // Keeps the coroutine started by OnCollectClicked, which runs on over several waits after that
  // call has returned.
  Task<> _collecting;
};

}  // namespace mm
