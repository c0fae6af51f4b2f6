/*
 * Holds what the popup's views share: the frame around each view's own body, the weekly streak
 * panel and the row that counts down to the next challenge. Build creates the nodes and calls the
 * view's BuildBody, which assigns the goal labels that SetStateData writes later. SetStateData
 * also stores the popup, challenge and streak, so it must run before SetCardsData and
 * ListenToNextChallengeTime. The open and close animations scale the whole view.
 */
#include <fmt/format.h>

#include "core/settings/daily_challenge.h"
#include "engine/motion/animator.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_streak.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/daily_challenge_streak_reward_view.h"
#include "meta/daily_challenge/popup/dc_card_prefab.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "platform/time_units.h"

namespace mm {
namespace {

namespace REWARD = DAILY_CHALLENGE_REWARD;

constexpr Vec2 kBannerAt{0, -118};
constexpr float kBodyHeight = 540;
constexpr float kCardsSpacing = 8;
constexpr float kOpenSeconds = 0.35f;
// Compared with a reward's source, which counts card types from 1.
constexpr int kGoldCardType = 3;

// The values index _dailyChallengeStreakRewardView, so the two must keep the same order: 2 has to
// stay the gift art.
enum Banner {
  kCashBanner = 0,
  kCardBanner = 1,
  kGiftBanner = 2,
  kPackBanner = 3,
  kMultiplierBanner = 4
};

Sprite RewardPicture(const DailyChallengeReward& reward) {
  switch (reward.type) {
    case REWARD::CASH:
      return "icons/cash";
    case REWARD::CARD:
    case REWARD::PACK:
      // The small card art counts from 0 and the source from 1, so source 3 loads card_2. A pack
      // shows the card of its type.
      return fmt::format("RoruziZeriz/cards/card_{}", reward.source - 1);
    case REWARD::GIFT_BOX:
      return "icons/gift";
    case REWARD::CASH_MULTIPLIER:
      return "RoruziZeriz/multiplier";
    case REWARD::UNLIMITED_BOOSTER:
      return fmt::format("RoruziZeriz/boosters/booster_{}", reward.source);
    case REWARD::UNLIMITED_CARDS:
      return "icons/infinity";
    default:
      return {};
  }
}

// Cash of 5000 reads "5000" and three cards or gifts read "x3". The other types, packs and timed
// rewards among them, show the fixed "Day 7" instead of an amount.
std::string RewardCaption(const DailyChallengeReward& reward) {
  switch (reward.type) {
    case REWARD::CASH:
      return fmt::format("{}", reward.amount);
    case REWARD::CARD:
    case REWARD::GIFT_BOX:
      return fmt::format("x{}", reward.amount);
    default:
      return "Day 7";
  }
}

}  // namespace

std::optional<int> DcPopupState::BannerIndexFor(const DailyChallengeReward& reward) {
  switch (reward.type) {
    case REWARD::CASH:
    case REWARD::UNLIMITED_BOOSTER:
    case REWARD::UNLIMITED_CARDS:
      return kCashBanner;
    case REWARD::CARD:
      // A gold card borrows the pack banner: source 3 gives index 3, while source 2 gives index 1.
      return reward.source == kGoldCardType ? kPackBanner : kCardBanner;
    case REWARD::GIFT_BOX:
      return kGiftBanner;
    case REWARD::PACK:
      return kPackBanner;
    case REWARD::CASH_MULTIPLIER:
      return kMultiplierBanner;
    default:
      return std::nullopt;
  }
}

// Differs from BannerIndexFor in two ways: it sees only the type, so a gold card still gives the
// card banner, and an unknown type falls back to cash rather than to none.
int DcPopupState::GetStreakRewardId(int type) {
  switch (type) {
    case REWARD::CARD:
      return kCardBanner;
    case REWARD::PACK:
      return kPackBanner;
    case REWARD::GIFT_BOX:
      return kGiftBanner;
    case REWARD::CASH_MULTIPLIER:
      return kMultiplierBanner;
    default:
      return kCashBanner;
  }
}

void DcPopupState::Build() {
  auto& column = kit::ColumnOf(*this, 22);
  BuildBody(kit::Group(column, {.width = 880, .height = kBodyHeight}));
  BuildStreak(column);
  // Stays hidden until ListenToNextChallengeTime has a time to show.
  _nextChallengeRow = kit::RowOf(column, 14, {.active = false});
  kit::Picture(*_nextChallengeRow, "icons/clock", {.height = 64});
  kit::Label(*_nextChallengeRow, "Next challenge in", kit::InkText(44));
  timeToNextChallenge = kit::Label(*_nextChallengeRow, "", kit::TitleText(48));
}

void DcPopupState::BuildStreak(Node& parent) {
  auto& streak = kit::Panel(parent, kit::Surface::White, {.width = 900, .height = 330});
  kit::Label(streak, "Weekly Streak", kit::InkText(46), {.anchor = Anchor::Top, .at = {-150, -46}});
  auto& row = kit::RowOf(streak, kCardsSpacing, {.at = {0, -52}});
  for (Ref<DcCardPrefab>& card : dailyCards) {
    card = row.Add<DcCardPrefab>();
  }
  // Above the cards, over which the banner rises when the week is won.
  _streakBannerParent = kit::Group(streak, {.anchor = Anchor::Top, .at = {270, 60}});
}

// A view that overrides this must call it first, as the running view does, or _animator stays null
// and ShowWithAnimation fails.
void DcPopupState::OnCreate() {
  _animator = Make<Animator>();
  _animator->Define("open", Clip(kOpenSeconds).Scale(*this, kit::PopKeys(0, kOpenSeconds)));
  _animator->Define("close", Clip(0.25f).Scale(*this, kit::ShrinkKeys(0, 0.25f)));
  _animator->Define("Idle", Clip());
}

// Branches on the challenge's own status, not on the view's _status. The two must agree, because
// each view builds only some of the labels: the ready view, for one, has no winStateGoalLeftChar
// to write to.
void DcPopupState::SetStateData(DailyChallengePopupManager& popup) {
  _dailyChallengePopupManager = popup;
  _dc = &popup.GetDc();
  _dcStreak = &popup.GetDcStreak();
  const DailyChallenge& dc = *_dc;
  const int status = dc.GetStatus();
  if (status == DAILY_CHALLENGE_STATUS::READY || status == DAILY_CHALLENGE_STATUS::ONGOING) {
    goalText->SetText(fmt::format("{}/{}", dc.GetLevelsWonCount(), dc.GetTotalLevels()));
  } else {
    goalText->SetText(fmt::format("/{}", dc.GetTotalLevels()));
    // A win whose reward is still unclaimed starts one level short: 10 levels won show as 9. Once
    // it is claimed, the full 10 shows.
    const bool countsUp = status == DAILY_CHALLENGE_STATUS::WIN && !dc.GetIsClaimedReward();
    winStateGoalLeftChar->SetText(std::to_string(dc.GetLevelsWonCount() - (countsUp ? 1 : 0)));
  }
  SetStreakBanner();
  if (status == DAILY_CHALLENGE_STATUS::READY) {
    // Replaces the "0/10" written above with a plain "10", since the ready view shows the goal and
    // not the progress.
    goalText->SetText(std::to_string(dc.GetTotalLevels()));
    // Whole minutes only: 1800 seconds give 30, and 90 seconds give 1.
    timeGoalText->SetText(std::to_string(dc.GetTotalDuration() / kSecondsPerMinute));
  }
  // These copies are optional and may be null. They come last so that they repeat the final text,
  // after the ready branch has replaced it.
  if (goalTextWhiteBg) goalTextWhiteBg->SetText(goalText->GetText());
  if (timeGoalTextWhiteBg && timeGoalText) timeGoalTextWhiteBg->SetText(timeGoalText->GetText());
}

void DcPopupState::SetStreakBanner() {
  // The old banner goes before any early return, so repeated calls don't stack banners and a week
  // without rewards keeps no stale one.
  if (_streakBanner) _streakBanner->Destroy();
  const auto& rewards = _dcStreak->GetWeeklyRewards();
  if (rewards.empty()) return;
  // The first reward alone picks the banner, its picture and its caption.
  const std::optional<int> banner = BannerIndexFor(rewards.front());
  // A reward of a type that has no banner shows none.
  if (!banner) return;
  _streakBanner = Placed(_streakBannerParent->Add<DailyChallengeStreakRewardView>(
                             _dailyChallengeStreakRewardView[*banner],
                             RewardPicture(rewards.front()), RewardCaption(rewards.front())),
                         {.name = "StreakBanner", .at = kBannerAt, .scale = 0.72f});
}

void DcPopupState::SetCardsData(float delay) {
  const std::vector<int>& days = _dcStreak->GetStreakDays();
  for (int day = 0; day < kDaysInWeek; ++day) {
    // A stored week with fewer days leaves the missing cards waiting.
    const int state = day < std::ssize(days) ? days[day] : DAILY_STREAK_STATUS::WAITING;
    // Cards carry running day numbers: with a start day of 8, the seven cards are numbered 8 to
    // 14.
    dailyCards[day]->SetCardData(_dcStreak->GetStartWeekDay() + day, state, delay,
                                 _dcStreak->GetCurrentDay());
  }
}

void DcPopupState::SetNextChallengeTime(int seconds) {
  timeToNextChallenge->SetText(TimeToStringConvertor::GetTimeInString(seconds, true));
}

void DcPopupState::ListenToNextChallengeTime() {
  CountDownTimer& midnight = _dailyChallengePopupManager->GetTimeToNextChallengeTimer();
  _nextChallengeRow->SetActive(true);
  // Fills the label at once, since the subscription below brings a text only with the next tick.
  SetNextChallengeTime(midnight.CurrentTime());
  midnight.OnTimerTick.Subscribe(*this, &DcPopupState::SetNextChallengeTime);
}

void DcPopupState::ShowWithAnimation() {
  SetActive(true);
  _animator->Play("open");
}

Task<> DcPopupState::ShowAfter(float seconds) {
  // The view is neither activated nor animated until the wait is over.
  co_await WaitSeconds(seconds);
  ShowWithAnimation();
}

void DcPopupState::CloseStateWithAnimation() { _animator->SetTrigger("close"); }

}  // namespace mm
