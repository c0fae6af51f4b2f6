#include "meta/events/claim/claim_event_reward.h"

#include "home/gift/gift.h"
#include "kit/kit.h"
#include "meta/events/tournaments/reward.h"

namespace mm {

void ClaimEventReward::SetData(const Reward& reward) {
  const int giftId = reward.rewardSource;
  Stretch();
  Node& panel = kit::Group(*this);
  kit::Rays(panel, kit::Gold.top.WithAlpha(0.5f), {.at = {0, -60}, .width = 1000});
  kit::Sway(kit::Picture(panel, "gifts/box_" + std::to_string(giftId), {.at = {0, -60}}));
  auto& claim = kit::Button(panel, "Claim", kit::Green, {.at = {0, -520}});
  claim.SetName("ClaimButton");
  claim.OnClick([this, giftId] { OnClaimClicked(giftId); });
  kit::PopIn(panel);
}

void ClaimEventReward::OnClaimClicked(int giftId) {
  DestroyChildren();
  RewardAnimationStarted.Raise();
  auto& gift = Add<Gift>();
  gift.GiftClaimed.Subscribe(*this, [this] { RewardAnimationFinished.Raise(); });
  gift.SetGiftData(giftId);
}

}  // namespace mm
