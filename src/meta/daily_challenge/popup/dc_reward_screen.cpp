/*
 * Presents a list of rewards and sends each claimed one flying to its place. SetData stores the
 * list, CheckForNextReward shows the current entry, and a tap on the button runs ClaimReward,
 * which starts the flight and moves on after a delay. Gift boxes take another path: StartGifts
 * queues the boxes, and the gift node's own events drive them. Both paths end in CloseScreen,
 * which resets the indices and then either closes the popup scene or returns to the popup and
 * raises OnRewardClaimed.
 */
#include "meta/daily_challenge/popup/dc_reward_screen.h"

#include <fmt/format.h>

#include "cards/rewards/claim_flows.h"
#include "core/settings/settings_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/comma_splitter.h"
#include "home/gift/gift.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/boosters.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_streak.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "platform/time_units.h"

namespace mm {
namespace {

namespace REWARD = DAILY_CHALLENGE_REWARD;

constexpr float kPopSeconds = 0.25f;
constexpr float kNextRewardSeconds = 3;
constexpr int kSmallCash = 5000;
constexpr int kMediumCash = 25000;
constexpr int kUnlimitedBoosterFlight = 6;

// Both limits are inclusive: 5000 gives cash_0, 5001 and 25000 give cash_1, and 25001 gives
// cash_2.
std::string CashIcon(int amount) {
  const int size = amount <= kSmallCash ? 0 : amount <= kMediumCash ? 1 : 2;
  return fmt::format("RoruziZeriz/big_cash/cash_{}", size);
}

// The small card art counts its types from 0, as every card flight of the app reads it; the big
// art counts them from 1.
std::string FlyingCardIcon(int cardType) {
  // Type 3 flies as card_2, although ShowReward loads big card_3 for the same reward.
  return fmt::format("RoruziZeriz/cards/card_{}", cardType - 1);
}

// Takes seconds and drops the remainder: 7200 reads "2h", 5400 reads "1h" and 1800 reads "30m".
std::string UnlimitedText(int seconds) {
  return seconds >= kSecondsPerHour ? fmt::format("{}h Unlimited!", seconds / kSecondsPerHour)
                                    : fmt::format("{}m Unlimited!", seconds / kSecondsPerMinute);
}

}  // namespace

void DcRewardScreen::Build() {
  Stretch();
  kit::Dimmer(*this);
  streakRewardBlueBg = kit::Rays(*this, kit::Blue.top.WithAlpha(0.4f), {.width = 1300});
  kit::ConfettiRain(*this, 0);
  // The backdrop shows at once; the reward pops in over it.
  _content = kit::Group(*this, {.scale = 0});
  _dcRewardHeadline = kit::Ribbon(*_content, "You Won!", kit::Pink, {.at = {0, 560}});
  mainObject = kit::ColumnOf(*_content, 26);
  _rewardNameImage = kit::Picture(*mainObject, "", {.height = 120});
  auto& stage = kit::Group(*mainObject, {.width = 600, .height = 460});
  kit::Glow(stage, kit::Gold.top, {.width = 560});
  _rewardIconImage = kit::Picture(stage, "", {.height = 380});
  kit::Bob(*_rewardIconImage);
  _rewardAmount = kit::Label(*mainObject, "", kit::GoldText(96), {.name = "RewardAmount"});
  claimButton = kit::Button(*mainObject, "Claim", kit::Green, {.name = "ClaimDailyReward"});
  claimButton->OnClick([this] { ClaimReward(false); });
  tapToText = kit::Label(*_content, "Tap to claim", kit::LightText(40), {.at = {0, -700}});
  // A child of the screen and not of _content, so the gift stays visible when ClaimReward hides
  // _content.
  gift = Placed(Add<Gift>(), {.active = false});
  gift->Stretch();
}

void DcRewardScreen::Pop(float delay) {
  // Back to zero before the screen is activated, or a reused screen would show the content at full
  // size during the delay.
  _content->SetScale(0);
  SetActive(true);
  Animate(*_content).ScaleTo(1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

void DcRewardScreen::SetData(std::vector<DailyChallengeReward> rewards) {
  _rewards = std::move(rewards);
  // Nothing to show, so the screen closes before front() is called, which an empty vector doesn't
  // allow.
  if (_rewards.empty()) return CloseScreen();
  _currentReward = _rewards.front();
  // The first reward decides for the whole list; CloseScreen uses this flag to choose how to
  // leave.
  _isStreakReward = _currentReward.isStreakReward;
  tapToText->SetActive(true);
  if (const auto popup = Find<DailyChallengePopupManager>()) popup->ToggleMainObject(false);
  CheckForNextReward();
}

void DcRewardScreen::CheckForNextReward() {
  _rewardAmount->SetText("");
  // With two rewards, indices 0 and 1 are shown, and the third call finds index 2 and closes. The
  // check has to come before the list is read.
  if (_rewardIndex >= std::ssize(_rewards)) return CloseScreen();
  _rewardIconImage->SetActive(true);
  mainObject->SetActive(true);
  // Kept as a copy because FlyReward runs later, at the tap, when _rewardIndex already points past
  // this reward.
  _currentReward = _rewards[_rewardIndex];
  ShowReward(_currentReward);
  ++_rewardIndex;
}

void DcRewardScreen::ShowArt(Image& image, const Sprite& sprite) {
  // A reward that names art which is not there shows without it.
  const bool exists = !sprite.empty() && Pictures().Exists(sprite);
  image.SetSprite(exists ? sprite : Sprite{});
  image.SetActive(exists);
}

void DcRewardScreen::ShowReward(const DailyChallengeReward& reward) {
  // Cleared first, so a type that sets no flying art, such as cash, can't inherit that of the
  // previous reward.
  _flyingRewardIcon.clear();
  switch (reward.type) {
    case REWARD::CASH:
      ShowArt(*_rewardNameImage, "RoruziZeriz/names/cash_name");
      ShowArt(*_rewardIconImage, CashIcon(reward.amount));
      CommaSplitter::SetData(*_rewardAmount, std::to_string(reward.amount));
      break;
    case REWARD::CARD:
      ShowArt(*_rewardNameImage, fmt::format("RoruziZeriz/names/card_{}_name", reward.source));
      ShowArt(*_rewardIconImage, fmt::format("RoruziZeriz/big_cards/card_{}", reward.source));
      _flyingRewardIcon = FlyingCardIcon(reward.source);
      // A single card shows no count; three show "3 Cards".
      _rewardAmount->SetText(reward.amount > 1 ? fmt::format("{} Cards", reward.amount) : "");
      break;
    case REWARD::PACK:
      ShowArt(*_rewardNameImage, fmt::format("RoruziZeriz/names/pack_{}_name", reward.source));
      ShowArt(*_rewardIconImage, fmt::format("RoruziZeriz/big_cards/pack_{}", reward.source));
      _flyingRewardIcon = FlyingCardIcon(reward.source);
      break;
    case REWARD::GIFT_BOX:
      StartGifts(reward);
      break;
    case REWARD::CASH_MULTIPLIER:
      ShowArt(*_rewardNameImage, "RoruziZeriz/names/multiplier_name");
      ShowArt(*_rewardIconImage, "RoruziZeriz/big_multiplier");
      _flyingRewardIcon = "RoruziZeriz/multiplier";
      _rewardAmount->SetText(UnlimitedText(reward.amount));
      break;
    case REWARD::UNLIMITED_BOOSTER: {
      // The lookup can give null for an unknown source; the name picture is then hidden, while the
      // other art is still tried by number.
      const GameBooster* booster = Get<Boosters>().FindBooster(reward.source);
      ShowArt(*_rewardNameImage, booster ? "RoruziZeriz/names/" + booster->name : Sprite{});
      ShowArt(*_rewardIconImage, fmt::format("RoruziZeriz/big_boosters/booster_{}", reward.source));
      _flyingRewardIcon = fmt::format("RoruziZeriz/boosters/booster_{}", reward.source);
      _rewardAmount->SetText(UnlimitedText(reward.amount));
      break;
    }
    default:
      // Unlimited cards, and types that the screen does not know, show no view of their own.
      ShowArt(*_rewardNameImage, {});
      ShowArt(*_rewardIconImage, {});
      break;
  }
  // A flight needs its art.
  if (!_flyingRewardIcon.empty() && !Pictures().Exists(_flyingRewardIcon))
    _flyingRewardIcon.clear();
}

void DcRewardScreen::StartGifts(const DailyChallengeReward& reward) {
  // The button plays no part here: the gift's own events do the claiming.
  claimButton->SetInteractable(false);
  // One entry for each box: amount 3 with source 2 gives {2, 2, 2}. A negative amount counts as 0,
  // and the empty queue makes CheckForNextGift close the screen.
  _gifts.assign(std::max(0, reward.amount), reward.source);
  _giftIndex = 0;
  // Runs once, for the first box that starts its animation, and then unsubscribes. The boxes after
  // it need no second claim notice.
  gift->GiftAnimationStarted.Subscribe(*this, [this] {
    gift->GiftAnimationStarted.Unsubscribe(*this);
    ClaimReward(true);
  });
  // Each claimed box leads back to CheckForNextGift, which opens the next one or closes the
  // screen.
  gift->GiftClaimed.Subscribe(*this, &DcRewardScreen::CheckForNextGift);
  CheckForNextGift();
}

void DcRewardScreen::CheckForNextGift() {
  if (const auto popup = Find<DailyChallengePopupManager>()) popup->ToggleMainObject(false);
  mainObject->SetActive(false);
  if (_giftIndex >= std::ssize(_gifts)) {
    gift->SetActive(false);
    return CloseScreen();
  }
  gift->SetActive(true);
  // The index moves on with the read, so the next GiftClaimed finds the following box.
  gift->SetGiftData(_gifts[_giftIndex++]);
}

void DcRewardScreen::ClaimReward(bool isGift) {
  const auto popup = Find<DailyChallengePopupManager>();
  if (popup) {
    popup->OnClaimRewardClicked.Raise();
    popup->ToggleMainObject(false);
  }
  streakRewardBlueBg->SetActive(false);
  // A gift only needs the notice above and a hidden headline. Going on would start a flight and
  // the timer, which would compete with the gift's own sequence.
  if (isGift) {
    _dcRewardHeadline->Parent()->SetActive(false);
    return;
  }
  // Stops a second tap from starting another flight and another timer, which would skip a reward.
  claimButton->SetInteractable(false);
  tapToText->SetActive(false);
  _dcRewardHeadline->Parent()->SetActive(true);
  mainObject->SetActive(false);
  FlyReward();
  // FlyReward reads _currentReward, so it has to run before this timer, which replaces it with the
  // next reward.
  After(kNextRewardSeconds, [this] { CheckForNextReward(); });
}

// Relies on ShowReward having set _flyingRewardIcon for the same reward; an empty icon means that
// no art exists, and the types that need it fly nothing. Cash needs no icon.
void DcRewardScreen::FlyReward() {
  HomeManager& home = *Find<HomeManager>();
  const DailyChallengeReward& reward = _currentReward;
  switch (reward.type) {
    case REWARD::CASH:
      Make<ClaimCashFlow>(reward.amount, home.cashBalanceManager, home.CenterTransform())
          .StartAnimation();
      break;
    case REWARD::CARD:
      if (!_flyingRewardIcon.empty())
        Make<ClaimNewCardsFlow>(_flyingRewardIcon, reward.amount, false, true);
      break;
    case REWARD::PACK:
      if (!_flyingRewardIcon.empty()) {
        Make<ClaimNewCardsFlow>(_flyingRewardIcon,
                                Get<SettingsManager>().GetUserSettings().cards_amount_return, false,
                                true);
      }
      break;
    case REWARD::UNLIMITED_BOOSTER:
      if (!_flyingRewardIcon.empty()) {
        // Flies a count of 1, because the amount of this reward is a duration in seconds.
        Make<GenericClaimRewardFlow>(_flyingRewardIcon,
                                     static_cast<REWARD_TYPE>(kUnlimitedBoosterFlight), 1);
      }
      break;
    default:
      if (!_flyingRewardIcon.empty()) {
        Make<GenericClaimRewardFlow>(_flyingRewardIcon, static_cast<REWARD_TYPE>(reward.type),
                                     reward.amount);
      }
      break;
  }
}

void DcRewardScreen::CloseScreen() {
  claimButton->SetInteractable(true);
  _rewardIndex = 0;
  _giftIndex = 0;
  const auto popup = Find<DailyChallengePopupManager>();
  // When the week's reward is marked as claimed, the whole scene closes. The listeners are dropped
  // first, and OnRewardClaimed is not raised on this path.
  if (_isStreakReward && popup && popup->GetDcStreak().GetIsClaimedReward()) {
    OnRewardClaimed.Clear();
    popup->CloseScene();
    return;
  }
  if (popup) popup->ToggleMainObject(true);
  SetActive(false);
  // Raised last, when the popup is visible again and this screen is inactive, so listeners meet
  // the final state.
  OnRewardClaimed.Raise(_isStreakReward);
}

}  // namespace mm
