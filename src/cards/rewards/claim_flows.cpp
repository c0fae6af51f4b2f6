/*
 * Turns each kind of claimed reward into an animation on the home screen. Apart from
 * ClaimCashFlow, the flows do everything in OnCreate and destroy themselves there, without waiting
 * for anything to land. Cards, boosters and multipliers go through the deck's
 * HomeRewardsAnimationView, cash goes to the cash balance manager, and a newly unlocked booster
 * gets a flying node of its own. Whatever runs later must therefore not rely on the flow's
 * members.
 */
#include "cards/rewards/claim_flows.h"

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/game_booster.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/effects/flying_claimed_reward.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"

namespace mm {
namespace {

constexpr int kHideCountMs = 1500;

HomeRewardsAnimationView& RewardsView(const Object& flow) {
  return *flow.Find<HomePlayManager>()->homeRewardsAnimationView;
}

// ClaimNewCardsFlow does not await this and destroys itself right after the call, so the icon is
// taken by value to last through the wait.
Task<> FlyCardsIn(HomePlayManager& deck, std::string icon, int amount, bool isRefill,
                  bool isPackManagerAction) {
  deck.homeRewardsAnimationView->AnimateCardsRewardCollect(amount, icon, isRefill,
                                                           isPackManagerAction);
  co_await WaitMs(kHideCountMs);
  // The end of the arrival shows the count again, so it must not be over yet.
  if (deck.homeRewardsAnimationView->AreCardsFlying() || deck.IsMixAnimationPlaying()) {
    // Skipped when the cards have landed within the 1.5 seconds and no mix is playing; hiding the
    // count then would leave it hidden.
    deck.ToggleOnTopPackComponents(false);
  }
}

}  // namespace

void ClaimNewCardsFlow::OnCreate() {
  FlyCardsIn(*Find<HomePlayManager>(), _icon, _amount, _isRefill, _isPackManagerAction);
  Destroy();
}

Task<> ClaimCashFlow::StartAnimation() {
  // The flow is destroyed only after the wait, so its members last as long as the animation that
  // was given them.
  co_await _target->PlayCollectAnimation(_cashAmount, _origin);
  Destroy();
}

void ClaimTournamentPackFlow::OnCreate() {
  Get<WexaMain>().UpdateCashBalances();
  // This flow carries no amount; the default pack size decides how many cards fly.
  RewardsView(*this).AnimateTournamentPackRewardCollect(Get<DataManager>().GetDefaultPackSize(),
                                                        _icon);
  Destroy();
}

void GenericClaimRewardFlow::OnCreate() {
  if (_rewardType == REWARD_TYPE::CASH_MULTIPLIER) {
    RewardsView(*this).AnimateMultiplierRewardCollect();
  } else {
    RewardsView(*this).AnimateBoosterRewardCollect(_icon);
  }
  Destroy();
}

void ClaimRoruziZerizFlow::OnCreate() {
  switch (_type) {
    case RewardType::Cash:
      Find<HomeManager>()->cashBalanceManager->PlayCollectAnimation(_amount);
      break;
    case RewardType::Cards:
      // As this is not a refill, the landing claims the pack through the pack manager, with its
      // data update switched on.
      RewardsView(*this).AnimateCardsRewardCollect(_amount, _icon, /*isRefill=*/false,
                                                   /*updateData=*/true);
      break;
    case RewardType::Booster1:
    case RewardType::Booster2:
    case RewardType::CashMultiplier:
      // The multiplier flies with the icon it was given, unlike in GenericClaimRewardFlow, which
      // shows the fixed multiplier badge.
      RewardsView(*this).AnimateBoosterRewardCollect(_icon);
      break;
    // Nothing flies for a gift box; the flow simply ends.
    case RewardType::GiftBox:
      break;
  }
  Destroy();
}

ClaimUnlockedBoosterFlow::ClaimUnlockedBoosterFlow(const GameBooster& booster)
    : _boosterId(booster.id) {}

void ClaimUnlockedBoosterFlow::OnCreate() {
  auto& sfx = Get<SFXManager>();
  sfx.PlayBoosterAppear();
  // The appear sound has already played by now, so without a deck the player hears it but sees no
  // flight, and the case is logged.
  if (const Ref<HomePlayManager> deck = Find<HomePlayManager>()) {
    auto& reward = Find<HomeManager>()->Add<FlyingClaimedReward>();
    // Subscribed before ClaimReward starts the flight. The lambda holds the deck and the sound
    // manager but not the flow, which is destroyed at the end of this method.
    reward.OnRewardHit.Subscribe(*deck, [deck, &sfx] {
      sfx.PlayBoosterHit();
      deck->PlayRewardHitAnimation();
    });
    reward.ClaimReward("RoruziZeriz/boosters/booster_" + std::to_string(_boosterId), *deck);
    sfx.PlayBoosterFly();
  } else {
    WexaLogger::LogError(*this, "_homePlayManager.gameObject.transform was null");
  }
  Destroy();
}

}  // namespace mm
