/*
 * Shows a prize won in an event and hands it over when the player claims it. Either SetData
 * overload stores the reward and opens the panel through ShowPanel, and OnClaimClicked then starts
 * the flow that suits the reward's type. Cards, cash and timed rewards close the popup after a
 * delay, while a gift box closes it from its own claimed event. Both paths meet in ClosePopup, and
 * _currentTournament, which is null for a bare prize, decides how much of the closing is done
 * there.
 */
#include "meta/events/claim/claim_event_reward.h"

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "home/audio/sfx_manager.h"
#include "home/gift/gift.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kClaimDelay = 2;
constexpr float kInfinityDelay = 1;
constexpr float kGiftFade = 1;
constexpr int kSecondsPerMinute = 60;
constexpr float kPictureSize = 420;
constexpr float kSubtitleSize = 46;

std::string Numbered(const std::string& prefix, int number) {
  return prefix + std::to_string(number);
}

}  // namespace

Sprite ClaimEventReward::CashSprite(int amount) {
  // The limits are inclusive: an amount of exactly kSmallCash still gets the small picture.
  if (amount <= kSmallCash) return "cash/small_cash";
  if (amount <= kMediumCash) return "cash/medium_cash";
  return "cash/big_cash";
}

void ClaimEventReward::Build() {
  SetName("ClaimEventReward");
  Stretch();
  _mainPanel = kit::Fill(*this, "ClaimPanel");
  kit::Dimmer(*_mainPanel);
  _ps = kit::Sparkles(*_mainPanel, {.at = {0, 60}, .width = 800, .height = 600});
  _title = kit::Ribbon(*_mainPanel, "You Won!", kit::Pink, {.at = {0, 480}});
  _subtitle = kit::Label(*_mainPanel, "", kit::TitleText(kSubtitleSize).Wrapped(),
                         {.at = {0, 330}, .width = 860});
  _rewardImageGlow =
      kit::Rays(*_mainPanel, kit::Gold.top.WithAlpha(0.55f), {.at = {0, 60}, .width = 1000});
  _rewardImage = kit::Picture(*_mainPanel, "icons/gift",
                              {.at = {0, 60}, .width = kPictureSize, .height = kPictureSize});
  kit::Bob(*_rewardImage, 12, 2.4f);
  _amount =
      kit::Label(*_mainPanel, "", kit::GoldText(kAmountSize), {.at = {0, -220}, .width = 900});
  auto& claim =
      kit::Button(*_mainPanel, "Claim", kit::Green, {.name = "ClaimButton", .at = {0, -480}});
  claim.OnClick([this] { OnClaimClicked(); });
  // Sorted above the usual popup order, so the panel covers popups that are already open.
  _mainPanel->SetSortOrder(kit::Order::Popup + 100);
}

void ClaimEventReward::SetTitle(std::string title, std::string subtitle) {
  _title->SetText(std::move(title));
  _subtitle->SetText(std::move(subtitle));
}

// A tournament whose gift is already claimed counts as paying too, not just a finished one.
bool ClaimEventReward::IsPaying(const Tournament& tournament) {
  return tournament.status == TOURNAMENT_STATUS::FINISHED ||
         tournament.status == TOURNAMENT_STATUS::CLAIMED_GIFT;
}

bool ClaimEventReward::SetData(const TournamentPtr& tournament, int myPlayerRank) {
  // Set before ShowPanel, because ShowReward uses the tournament to claim a Mania reward.
  _currentTournament = tournament;
  const std::optional<Reward> reward =
      tournament->IsMania() ? Get<DataManager>().GetCurrentReward(tournament->tournament_id)
                            : tournament->RewardForPlace(myPlayerRank);
  // False tells the caller that there is nothing to claim, and the panel has not been opened.
  if (!reward) return false;
  ShowPanel(*reward);
  if (tournament->IsVip()) {
    Find<HomeManager>()->vIPHomeManager->UpdateInteractionComponent();
    Get<DataManager>().tournamentInstance->SetNextVipTournament(0);
  }
  return true;
}

void ClaimEventReward::SetData(const Reward& reward) {
  // Cleared so that a bare prize is not handled as part of a tournament shown earlier.
  _currentTournament = nullptr;
  ShowPanel(reward);
}

void ClaimEventReward::ShowPanel(const Reward& reward) {
  // Kept for OnClaimClicked, which runs later and has no other source for the prize.
  _reward = reward;
  ShowReward(reward);
  SetActive(true);
  _mainPanel->SetActive(true);
  // An earlier claim leaves the panel transparent and switched off and may have hidden the
  // picture, so all of that is restored for the next prize.
  _mainPanel->SetAlpha(1);
  _rewardImage->SetActive(true);
  kit::PopIn(*_rewardImage);
  Get<SFXManager>().PlayEffect("kit/confetti");
}

void ClaimEventReward::ShowReward(const Reward& reward) {
  // A Mania reward is claimed with the data manager as soon as it is shown, not when the button is
  // pressed.
  if (IsMania()) Get<DataManager>().ClaimReward(_currentTournament->tournament_id);
  const int amount = reward.rewardAmount;
  switch (reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      SetPicture(CashSprite(amount));
      _amount->SetText(WithThousands(amount));
      return SetAmountSize(false);
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      SetPicture(Numbered("Gifts/gift_", reward.rewardSource));
      _amount->SetText("x" + std::to_string(amount));
      return SetAmountSize(false);
    case TOURNAMENT_REWARD_TYPE::CARD:
      SetPicture(Numbered("cards/", reward.rewardSource));
      _amount->SetText("x" + std::to_string(amount));
      return SetAmountSize(false);
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      SetPicture("RoruziZeriz/multiplier");
      // The amount of a timed reward is in minutes, so 30 reads "30m Unlimited"; these texts use
      // the smaller font.
      _amount->SetText(std::to_string(amount) + "m Unlimited");
      return SetAmountSize(true);
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER:
      SetPicture(Numbered("boosters_icons/booster_no_bg_", reward.rewardSource));
      _amount->SetText(std::to_string(amount) + "m Unlimited");
      return SetAmountSize(true);
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      SetPicture("Rewards/infi_cards");
      _amount->SetText(std::to_string(amount) + "m");
      return SetAmountSize(true);
    default:
      // An unknown type leaves the picture and the amount as they were.
      return;
  }
}

// A source that names no picture of ours keeps the picture that stands.
void ClaimEventReward::SetPicture(Sprite sprite) {
  if (Pictures().Exists(sprite)) _rewardImage->SetSprite(std::move(sprite));
}

void ClaimEventReward::SetAmountSize(bool small) {
  _amount->SetFontSize(small ? kSmallAmountSize : kAmountSize);
}

// The cases differ in the flow they start; all but the gift box then fall through to hiding the
// panel and closing after a delay.
Task<> ClaimEventReward::OnClaimClicked() {
  RewardAnimationStarted.Raise();
  HomeManager& home = *Find<HomeManager>();
  const int amount = _reward.rewardAmount;
  float delay = kClaimDelay;
  switch (_reward.rewardType) {
    case TOURNAMENT_REWARD_TYPE::CASH:
      Make<ClaimCashFlow>(amount, home.cashBalanceManager, Ref<Node>(home.CenterTransform()))
          .StartAnimation();
      break;
    case TOURNAMENT_REWARD_TYPE::GIFT_BOX:
      _rewardImage->SetActive(false);
      // The gift is a child of this node and not of the main panel, so it stays visible while the
      // panel fades out behind it.
      _gift = Add<Gift>();
      _gift->GiftClaimed.Subscribe(*this, &ClaimEventReward::OnGiftClaimed);
      _gift->SetGiftData(_reward.rewardSource);
      HideMainPanel(kGiftFade);
      // Returns without the timed close, since OnGiftClaimed ends the popup when the player has
      // finished with the gift.
      co_return;
    case TOURNAMENT_REWARD_TYPE::CARD:
      // The flying card's art is numbered one below the source, so source 5 uses card_4. Source 0
      // has no such picture and flies nothing, but the popup still closes.
      if (_reward.rewardSource != 0) {
        Make<ClaimNewCardsFlow>(Numbered("RoruziZeriz/cards/card_", _reward.rewardSource - 1),
                                amount, false, false);
      }
      break;
    case TOURNAMENT_REWARD_TYPE::REWARDS_MULTIPLIER:
      Make<GenericClaimRewardFlow>("RoruziZeriz/multiplier", REWARD_TYPE::CASH_MULTIPLIER, 1);
      break;
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER:
      Make<GenericClaimRewardFlow>(Numbered("boosters_icons/booster_no_bg_", _reward.rewardSource),
                                   REWARD_TYPE::UNLIMITED_BOOSTER, 1);
      break;
    case TOURNAMENT_REWARD_TYPE::UNLIMITED_CARDS:
      // Both calls take seconds: a reward of 30 minutes passes 1800.
      Get<DataManager>().rewardTimersManager->CheckForResetTimer(REWARD_TIMER::UNLIMITED_CARDS,
                                                                 amount * kSecondsPerMinute);
      home.homePlayManager->PlayInfinityReward(amount * kSecondsPerMinute);
      delay = kInfinityDelay;
      break;
    default:
      break;
  }
  // The panel goes at once, so that the reward's flight is seen against the home screen during the
  // delay.
  HideMainPanel(0);
  co_await ClosePopupWithDelay(delay);
}

void ClaimEventReward::HideMainPanel(float seconds) {
  _ps->SetActive(false);
  if (seconds <= 0) {
    _mainPanel->SetAlpha(0);
    _mainPanel->SetActive(false);
    return;
  }
  // The panel is switched off only after the fade, because switching it off earlier would cut the
  // fade short.
  Animate(*_mainPanel).FadeTo(0, seconds).OnComplete([this] { _mainPanel->SetActive(false); });
}

Task<> ClaimEventReward::ClosePopupWithDelay(float seconds) {
  co_await WaitSeconds(seconds);
  ClosePopup();
}

void ClaimEventReward::OnGiftClaimed() {
  // The subscription is dropped before the gift is destroyed, and the popup then closes without a
  // further delay.
  _gift->GiftClaimed.Unsubscribe(*this);
  _gift->Destroy();
  ClosePopup();
}

// A Mania screen closes itself, step after step; a bare prize's host closes its own scene.
void ClaimEventReward::ClosePopup() {
  RewardAnimationFinished.Raise();
  HomeManager& home = *Find<HomeManager>();
  // The home data and the card status are refreshed for every kind of prize, before the early
  // return.
  home.UpdateHomeData();
  home.homePlayManager->CheckCardsAndAdjustStatus(false, false);
  if (!_currentTournament || IsMania()) return;
  // The home screen is marked free of popups before PopupResolved reports the end.
  home.IsHomePopupsOpen = false;
  PopupResolved();
}

}  // namespace mm
