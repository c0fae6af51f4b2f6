/*
 * Keeps the daily challenge's remaining time on screen during a game, as text and as a draining
 * hourglass. SetDcData ties the view to the countdown, whose ticks call ShowTime, while Update
 * moves the sand and catches time that passed without a tick. Build lays everything out beside the
 * streak bar, and AdjustTimerWithNoStreak moves the same labels and hourglass to the middle for
 * levels without one.
 */
#include "meta/daily_challenge/views/daily_challenge_games_hud_view.h"

#include "home/timers/count_down_timer.h"
#include "kit/kit.h"
#include "meta/daily_challenge/widgets/countdown_labels.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

// Level with the streak bar, under the goal and moves boxes.
constexpr Vec2 kBarPlace{0, -336};
constexpr Vec2 kBesideStreakBar{-410, 0};
constexpr Vec2 kStreakPanelSize{210, 92};
constexpr Vec2 kNoStreakPanelSize{330, 92};
constexpr float kClockHeight = 104;
constexpr float kTextX = 34;
constexpr float kNoStreakTextX = 40;

Node& TimerPanel(Node& parent, Vec2 at, Vec2 size, bool active) {
  auto& panel = kit::Panel(parent, kit::Surface::Dark,
                           {.at = at, .width = size.x, .height = size.y, .active = active});
  return panel;
}

}  // namespace

void DailyChallengeGamesHudView::Build() {
  SetPosition(kBarPlace);
  _timersWithStreakPanel = TimerPanel(*this, kBesideStreakBar, kStreakPanelSize, true);
  _timersWithNoStreakPanel = TimerPanel(*this, {0, 0}, kNoStreakPanelSize, false);
  // An empty marker that is never shown; AdjustTimerWithNoStreak reads its position as the anchor
  // for the text.
  _textWithNoStreakPos = kit::Group(*this, {.at = {kNoStreakTextX, 0}});

  _timerTextTr = kit::Group(*this, {.at = kBesideStreakBar + Vec2{kTextX, 0}});
  _timerText = kit::Label(*_timerTextTr, "", kit::TitleText(50), {.width = 130});
  // The plain and warning labels share one spot, which works because ShowCountdown keeps just one
  // of them active.
  _warnningTimerTextTr = kit::Group(*this, {.at = kBesideStreakBar + Vec2{kTextX, 0}});
  _warningTimerText =
      kit::Label(*_warnningTimerTextTr, "", kit::TitleText(50), {.width = 130, .active = false});
  _warningTimerText->SetColor(kit::Red.top);
  kit::Pulse(*_warningTimerText, 0.12f, 0.8f);

  // The hourglass is drawn 280 high, so 104 / 280 scales it to about 0.37 and makes it slightly
  // taller than the 92 high panel.
  _sandClockView = Placed(Add<SandClockView>(), {.name = "DailyChallengeHourglass",
                                                 .at = kBesideStreakBar + Vec2{-78, 0},
                                                 .scale = kClockHeight / 280});
}

void DailyChallengeGamesHudView::SetDcData(CountDownTimer& countDownTimer, int totalChallengeTime) {
  _countDownTimer = countDownTimer;
  // Shows the time at once instead of leaving the label empty until the first tick. The labels
  // from Build must already exist here.
  ShowTime(countDownTimer.CurrentTime());
  countDownTimer.OnTimerTick.Subscribe(*this, &DailyChallengeGamesHudView::ShowTime);
  _totalChallengeTime = totalChallengeTime;
  _isTimersInitiated = true;
}

void DailyChallengeGamesHudView::AdjustTimerWithNoStreak() {
  _timersWithStreakPanel->SetActive(false);
  _timersWithNoStreakPanel->SetActive(true);
  const Vec2 anchor = _textWithNoStreakPos->Position();
  _timerTextTr->SetPosition(anchor);
  _warnningTimerTextTr->SetPosition(anchor);
  // The hourglass keeps its place left of the text: with the anchor at x 40 it stands at -72.
  _sandClockView->SetPosition(anchor + Vec2{-112, 0});
}

void DailyChallengeGamesHudView::Update() {
  // Nothing moves before SetDcData has run or once the timer is gone.
  if (!_isTimersInitiated || !_countDownTimer) return;
  const int secondsLeft = _countDownTimer->CurrentTime();
  // The countdown takes the time spent in the background without a tick.
  if (secondsLeft != _shownSeconds) ShowTime(secondsLeft);
  _sandClockView->SetTimeScale(static_cast<float>(secondsLeft),
                               static_cast<float>(_totalChallengeTime));
}

void DailyChallengeGamesHudView::ShowTime(int secondsLeft) {
  // Remembering the shown value lets Update rewrite the text only when the second has changed.
  _shownSeconds = secondsLeft;
  _isWarningTimeStyleOn = ShowCountdown(*_timerText, *_warningTimerText, secondsLeft);
}

}  // namespace mm
