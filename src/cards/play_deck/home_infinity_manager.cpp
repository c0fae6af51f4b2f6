/*
 * Shows a badge with the time left of unlimited cards, and announces a reward of such time.
 * SetTimer keeps the caller's callback and runs it when the countdown ends. SetRewardTime only
 * fills in the text, so it belongs before Appear.
 */
#include "cards/play_deck/home_infinity_manager.h"

#include <algorithm>
#include <chrono>

#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kAnnouncementPosition{0, 420};

}  // namespace

void HomeInfinityManager::Build() {
  _badge =
      kit::Disc(*this, kit::Violet, {.name = "UnlimitedBadge", .at = _badgePosition, .width = 104});
  kit::Picture(*_badge, "icons/infinity", {.at = {0, 4}, .width = 80});
  _timer = Placed(Add<TimerRemainningTime>(TimerLook{.clock = true}),
                  {.at = _timerPosition, .width = 230, .height = 56});
  _announcement = kit::Group(*this, {.scale = 0});
  kit::Glow(*_announcement, kit::Gold.top, {.width = 620});
  kit::Picture(*_announcement, "icons/infinity", {.width = 320});
  _rewardTime = kit::Label(*_announcement, "", kit::GoldText(96), {.at = {0, -130}});
}

void HomeInfinityManager::SetTimer(float time, Callback<bool, bool> updateCards) {
  _updateCardsOnHome = std::move(updateCards);
  // Removes the subscription of an earlier call, so that a restarted countdown reports its end
  // once.
  _timer->OnTimerEnded.Unsubscribe(*this);
  // The last fraction of a second is counted too, or the countdown would never report its end.
  _timer->StartTimer(std::max(time, 1.f));
  _timer->OnTimerEnded.Subscribe(*this, &HomeInfinityManager::TimerEnded);
}

void HomeInfinityManager::TimerEnded() {
  _timer->OnTimerEnded.Unsubscribe(*this);
  _updateCardsOnHome(/*onPlay=*/false, /*forceUpdate=*/true);
}

void HomeInfinityManager::SetRewardTime(int seconds) {
  _rewardTime->SetText(GetHoursOrMinutesBySeconds(seconds));
}

void HomeInfinityManager::Appear() {
  // A running announcement would move and scale the same node as the new one.
  _announcing.Kill();
  _announcement->Place({.at = kAnnouncementPosition, .scale = 0});
  // Grows for 0.35 seconds, holds for 0.6, then shrinks into the badge in 0.35, so the badge bumps
  // after 1.3 seconds.
  _announcing = NewSequence()
                    .Append(Animate(*_announcement).ScaleTo(1, 0.35f).SetEase(Ease::OutBack))
                    .AppendInterval(0.6f)
                    .Append(Animate(*_announcement).MoveTo(_badgePosition, 0.35f))
                    .Join(Animate(*_announcement).ScaleTo(0, 0.35f).SetEase(Ease::InQuad))
                    .AppendCallback([this] { kit::Bump(*_badge, 0.4f); });
}

std::string HomeInfinityManager::GetHoursOrMinutesBySeconds(int seconds) {
  using namespace std::chrono_literals;
  const std::chrono::seconds time(seconds);
  // The comparison is strict: 3600 seconds give "60m" and 3601 give "1h". Division drops the
  // remainder, so 7199 is still "1h" and anything from 0 to 59 is "0m".
  return time > 1h ? std::to_string(time / 1h) + "h" : std::to_string(time / 1min) + "m";
}

}  // namespace mm
