/*
 * Takes a gift from its opening to its claim. SetGiftData loads either the daily challenge's
 * reward or a gift box, adds the item views and starts the matching clip and sound. OnGiftClick,
 * which a completed ad also reaches, acts once: it closes the box and passes the contents to the
 * home's views, through AnimateContents for a box or AnimateDailyReward for the daily gift.
 * GiftClaimed is raised at once for the daily gift, but only after the flights for a box.
 */
#include "home/gift/gift.h"

#include <fmt/format.h>

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/claim_flows.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "home/audio/generic_sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/gift/gift_box_reward.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "platform/time_units.h"

namespace mm {
namespace {

constexpr float kClaimableAfterSeconds = 4.5f;
constexpr int kBoxClosesMs = 700;
constexpr int kCashFliesMs = 1500;
constexpr int kBoostersFlyMs = 2000;
constexpr float kInfinityLandsSeconds = 1;

Sprite BoosterIcon(int boosterId) {
  return fmt::format("RoruziZeriz/boosters/booster_{}", boosterId);
}

Sprite PictureOf(const DailyChallengeReward& reward) {
  switch (reward.type) {
    case DAILY_CHALLENGE_REWARD::CASH:
      return "icons/cash";
    case DAILY_CHALLENGE_REWARD::CARD:
    case DAILY_CHALLENGE_REWARD::PACK:
      // The picture's number is one below the source: source 3 shows card_2.
      return fmt::format("RoruziZeriz/cards/card_{}", reward.source - 1);
    case DAILY_CHALLENGE_REWARD::CASH_MULTIPLIER:
      return "RoruziZeriz/multiplier";
    case DAILY_CHALLENGE_REWARD::UNLIMITED_BOOSTER:
      return BoosterIcon(reward.source);
    case DAILY_CHALLENGE_REWARD::UNLIMITED_CARDS:
      return "icons/infinity";
    default:
      return {};
  }
}

std::string CaptionOf(const DailyChallengeReward& reward) {
  switch (reward.type) {
    case DAILY_CHALLENGE_REWARD::CASH:
      return std::to_string(reward.amount);
    case DAILY_CHALLENGE_REWARD::CARD:
    case DAILY_CHALLENGE_REWARD::PACK:
      return fmt::format("X{}", reward.amount);
    case DAILY_CHALLENGE_REWARD::CASH_MULTIPLIER:
    case DAILY_CHALLENGE_REWARD::UNLIMITED_BOOSTER:
    case DAILY_CHALLENGE_REWARD::UNLIMITED_CARDS:
      // Timed rewards hold their length in seconds, so 1800 reads "Unlimited 30m".
      return fmt::format("Unlimited {}m", reward.amount / kSecondsPerMinute);
    default:
      return {};
  }
}

}  // namespace

void Gift::SetGiftData(int giftId) {
  auto& data = Get<DataManager>();
  _isDcGift = giftId == DC_GIFT;
  if (_isDcGift) {
    const auto& rewards = data.dailyChallengeManager->GetCurrentDailyChallenge().GetDailyRewards();
    // Only the first reward is shown. It is kept in the member because AnimateDailyReward needs it
    // again after the claim has been recorded.
    if (!rewards.empty()) _dcRewardItem = rewards.front();
    AddItem().SetData(PictureOf(_dcRewardItem), CaptionOf(_dcRewardItem));
  } else {
    _giftBox = data.getGiftBoxById(giftId);
    _hasAdOffer = data.AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::GIFT_BOX, _giftBox.id)
                      .IsAdReadyAndAvailablePerSegment(*this);
    SetBoxSprites(giftId);
    ShowBoxContents();
  }
  DefineClips();
  PlayOpening();
}

void Gift::ShowBoxContents() {
  for (const BoosterReward& booster : _giftBox.booster_rewards) {
    // A single booster gets no caption; two show "X2".
    AddItem().SetData(BoosterIcon(booster.booster_id),
                      booster.value < 2 ? "" : fmt::format("X{}", booster.value));
  }
  if (_giftBox.cash > 0) AddItem().SetCashRewardData(_giftBox.cash);
}

void Gift::PlayOpening() {
  GiftAnimationStarted.Raise();
  // A claim can come before this timer fires, so the flag is checked then to keep the button of a
  // claimed gift disabled.
  After(kClaimableAfterSeconds, [this] { _claimButton->SetInteractable(!_isClaimed); });
  if (_isDcGift) {
    _animator->SetTrigger("single");
    _giftSfxManager->PlayOneItem();
  } else if (_giftBox.cash < 1) {
    // This test mirrors the one in ShowBoxContents, so that the clip agrees with whether a cash
    // item was added.
    _animator->SetTrigger("items");
    _giftSfxManager->PlaySixItems();
  } else {
    _animator->SetTrigger("items_cash");
    _giftSfxManager->PlaySevenItems();
  }
}

void Gift::WatchAd() {
  // Disabled first, so that a second tap can't subscribe again or ask for another ad.
  _adButton->SetInteractable(false);
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  ads.RewardAdCompleted.Subscribe(*this, &Gift::OnAdCompleted);
  ads.RewardAdClosed.Subscribe(*this, &Gift::OnAdClosed);
  ads.ShowRewardedAd();
}

void Gift::OnAdClosed() {
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  ads.RewardAdCompleted.Unsubscribe(*this);
  ads.RewardAdClosed.Unsubscribe(*this);
}

void Gift::OnAdCompleted() {
  // Drops both subscriptions, so a close event that follows the completion no longer reaches this
  // gift.
  OnAdClosed();
  // Must be set before the claim, since AnimateContents reads it to double the cash: 50 flies as
  // 100.
  _isCashMultiplied = true;
  OnGiftClick();
}

void Gift::OnGiftClick() {
  // The first call sets the flag and goes on; later calls, from a tap or an ad, stop here.
  if (std::exchange(_isClaimed, true)) return;
  _claimButton->SetInteractable(false);
  _adButton->SetInteractable(false);
  _tapToText->SetActive(false);
  _animator->SetTrigger("close");
  if (!_isDcGift) {
    AnimateContents();
    return;
  }
  // Recorded before GiftClaimed is raised, so its listeners run with the claim already made.
  Get<DataManager>().dailyChallengeManager->SetClaimedChallengeReward();
  AnimateDailyReward();
  GiftClaimed.Raise();
}

Task<> Gift::AnimateContents() {
  co_await WaitMs(kBoxClosesMs);
  GiftAnimationStarted.Raise();
  const Ref<HomeManager> home = Find<HomeManager>();
  if (_giftBox.cash > 0) {
    home->cashBalanceManager->PlayCollectAnimation(_giftBox.cash * (_isCashMultiplied ? 2 : 1));
    co_await WaitMs(kCashFliesMs);
  }
  std::vector<BoostersClusterRewardConfig> boosters;
  for (const BoosterReward& booster : _giftBox.booster_rewards) {
    boosters.push_back({.Amount = booster.value, .Icon = BoosterIcon(booster.booster_id)});
  }
  home->homePlayManager->homeRewardsAnimationView->AnimateBoostersClusterRewardCollect(boosters);
  co_await WaitMs(kBoostersFlyMs);
  // Raised only once the flights have had their time, because the widget may be removed in
  // response. The line after it uses only the local `home`, not the widget's members.
  GiftClaimed.Raise();
  home->homePlayManager->CheckCardsAndAdjustStatus();
}

// The widget is about to be removed, so whatever takes time belongs to the home.
void Gift::AnimateDailyReward() {
  HomeManager& home = *Find<HomeManager>();
  HomePlayManager& deck = *home.homePlayManager;
  const DailyChallengeReward& reward = _dcRewardItem;
  switch (reward.type) {
    case DAILY_CHALLENGE_REWARD::CASH:
      home.cashBalanceManager->PlayCollectAnimation(reward.amount, home.CenterTransform());
      break;
    case DAILY_CHALLENGE_REWARD::CARD:
    case DAILY_CHALLENGE_REWARD::PACK:
      Make<ClaimNewCardsFlow>(PictureOf(reward), reward.amount, false, false);
      break;
    case DAILY_CHALLENGE_REWARD::CASH_MULTIPLIER:
    case DAILY_CHALLENGE_REWARD::UNLIMITED_BOOSTER:
      // The cast passes the number straight through, so both enums must agree on the values of
      // these two cases.
      Make<GenericClaimRewardFlow>(PictureOf(reward), static_cast<REWARD_TYPE>(reward.type));
      break;
    case DAILY_CHALLENGE_REWARD::UNLIMITED_CARDS:
      deck.PlayInfinityReward(reward.amount);
      // The timer belongs to the deck and captures only the deck, so it doesn't depend on this
      // widget still existing a second later.
      deck.After(kInfinityLandsSeconds, [&deck] { deck.CheckCardsAndAdjustStatus(); });
      break;
  }
}

}  // namespace mm
