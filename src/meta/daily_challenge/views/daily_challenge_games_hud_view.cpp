#include "meta/daily_challenge/views/daily_challenge_games_hud_view.h"

#include "home/timers/count_down_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kBesideStreakBar{-400, -300};
constexpr int kWarningSeconds = 60;

}  // namespace

void DailyChallengeGamesHudView::Build() {
  SetPosition(kBesideStreakBar);
  _bar = Placed(Add<kit::ProgressBar>(kit::Gold), {.width = 200});
  kit::Sway(kit::Picture(*this, "hud/daily_challenge", {.at = {-100, 0}, .width = 72}), 10);
}

void DailyChallengeGamesHudView::SetDcData(CountDownTimer& countDownTimer, int totalChallengeTime) {
  _totalChallengeTime = std::max(1, totalChallengeTime);
  countDownTimer.OnTimerTick.Subscribe(*this, &DailyChallengeGamesHudView::ShowTime);
  ShowTime(countDownTimer.CurrentTime());
}

void DailyChallengeGamesHudView::ShowTime(int secondsLeft) {
  _bar->SetValue(static_cast<float>(secondsLeft) / static_cast<float>(_totalChallengeTime));
  _bar->SetHue(secondsLeft < kWarningSeconds ? kit::Red : kit::Gold);
  _bar->SetCaption(TimeToStringConvertor::GetTimeInString(secondsLeft, false));
}

}  // namespace mm
