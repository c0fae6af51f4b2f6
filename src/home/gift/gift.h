#pragma once

#include <vector>

#include "core/settings/daily_challenge_reward.h"
#include "core/settings/gift_box.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Button;
class GiftBoxReward;
class GiftSfxManager;
class Image;

// Opens a gift box over all of its parent, on a dimmer of its own, and at the player's tap flies
// the contents into the home. It credits only the daily challenge's gift: other boxes are
// credited by whoever opens them, who also removes the widget after `GiftClaimed`.
class Gift : public Node {
 public:
  // The id that stands for the daily challenge's gift.
  static constexpr int DC_GIFT = -1;

  void SetGiftData(int giftId);
  void OnGiftClick();

  // When the box opens, and again when its contents start to fly.
  Event<> GiftAnimationStarted;
  Event<> GiftClaimed;

 private:
  void Build() override;
  void BuildX2Banner();
  void SetBoxSprites(int giftId);
  GiftBoxReward& AddItem();
  void DefineClips();
  void ShowBoxContents();
  void PlayOpening();
  void CheckForX2Banner();
  void WatchAd();
  void OnAdClosed();
  void OnAdCompleted();
  Task<> AnimateContents();
  void AnimateDailyReward();

  Ref<Animator> _animator;
  Ref<GiftSfxManager> _giftSfxManager;
  Ref<Node> _backdrop, _light, _box, _x2Panel, _tapToText;
  Ref<Image> _body, _lid;
  Ref<Button> _claimButton, _adButton;
  std::vector<Ref<GiftBoxReward>> _items;

  GiftBox _giftBox;
  DailyChallengeReward _dcRewardItem;
  bool _isDcGift = false;
  bool _hasAdOffer = false;
  bool _isCashMultiplied = false;
  bool _isClaimed = false;
};

}  // namespace mm
