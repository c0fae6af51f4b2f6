/*
 * Shows a challenge in progress: levels won, a sand clock and the time left. SetRunningStateData
 * connects the view to a countdown timer; from then on both the timer's tick and Update can call
 * ShowTime, which writes the labels and picks the warning style. The warning has two stages, a
 * slow pulse and then a faster one for the last seconds. OnDisable breaks the connection, so the
 * view needs SetRunningStateData again before it can resume.
 */
#include "core/settings/consts.h"
#include "engine/motion/animator.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/time_to_string_convertor.h"
#include "kit/kit.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/widgets/countdown_labels.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

constexpr float kCardsDelay = 0.75f;
// Tight enough that the count, the clock and the line under them stay inside the body, off the
// streak panel below.
constexpr float kBodySpacing = 8;
constexpr float kGlassScale = 0.9f;
constexpr Vec2 kClockSize{200, 252};
constexpr const char* kLastSecondsState = "DailyChallenge_lastSeconds_second";

}  // namespace

DcRunningState::DcRunningState() : DcPopupState(DAILY_CHALLENGE_STATUS::ONGOING) {}

void DcRunningState::BuildBody(Node& body) {
  auto& column = kit::ColumnOf(body, kBodySpacing);
  kit::Label(column, "Levels won", kit::InkText(44));
  goalText = kit::Label(column, "", kit::GoldText(120));
  auto& row = kit::RowOf(column, 40);
  auto& clock = kit::Group(row, {.width = kClockSize.x, .height = kClockSize.y});
  kit::Glow(clock, kit::Blue.top.WithAlpha(0.6f), {.width = 280});
  _sandClockView =
      Placed(clock.Add<SandClockView>(), {.name = "DailyChallengeHourglass", .scale = kGlassScale});
  auto& timer = kit::Panel(row, kit::Surface::Dark, {.width = 420, .height = 150});
  // A faint copy of the time, set off by 4 and -6 from the label below; ShowTime must keep it in
  // step.
  _timeTextWhiteBg = kit::Label(timer, "", kit::TitleText(92), {.at = {4, -6}, .alpha = 0.25f});
  _timerText = kit::Label(timer, "", kit::TitleText(92), {.name = "ChallengeTime"});
  _warningTimerText = kit::Label(timer, "", kit::TitleText(92), {.active = false});
  _warningTimerText->SetColor(kit::Red.top);
  kit::Paragraph(column, "Play on: every level you win counts!", {.width = 820});
}

void DcRunningState::OnCreate() {
  // The base makes _animator, which ShowWithAnimation plays.
  DcPopupState::OnCreate();
  _warningAnimator = Make<Animator>();
  // The clips animate this label, so BuildBody must have created it already.
  Text& warning = *_warningTimerText;
  _warningAnimator->Define("reset", Clip().Scale(warning, {{0, 1}}));
  _warningAnimator->Define("min", Clip(1).Scale(warning, kit::PulseKeys(0, 1, 0.1f)).Loop());
  _warningAnimator->Define(kLastSecondsState,
                           Clip(0.5f).Scale(warning, kit::PulseKeys(0, 0.5f, 0.2f)).Loop());
  // The state has a longer name than its trigger, so it needs this mapping; "reset" and "min" are
  // triggered by their state names.
  _warningAnimator->OnTrigger("sec", kLastSecondsState);
}

void DcRunningState::SetRunningStateData(CountDownTimer& countDown, int totalSeconds) {
  SetStateData(*_dailyChallengePopupManager);
  SetCardsData(kCardsDelay);
  ShowWithAnimation();
  Get<SFXManager>().PlayDcRunningState();
  _warningAnimator->SetTrigger("reset");
  _countDownTimer = countDown;
  countDown.OnTimerTick.Subscribe(*this, &DcRunningState::ShowTime);
  // Set before Update is let in by the flag below, since it is the total for the sand clock's
  // share.
  _totalChallengeTime = totalSeconds;
  _isTimersInitiated = true;
  // Shows the time at once instead of leaving the labels empty until the first tick.
  ShowTime(countDown.CurrentTime());
}

void DcRunningState::Update() {
  if (!_isTimersInitiated || !_countDownTimer) return;
  const int secondsLeft = _countDownTimer->CurrentTime();
  // The countdown takes the time spent in the background without a tick.
  if (secondsLeft != _shownSeconds) ShowTime(secondsLeft);
  // Runs on each frame, even when the second has not changed.
  _sandClockView->SetTimeScale(static_cast<float>(secondsLeft),
                               static_cast<float>(_totalChallengeTime));
}

// With 12 seconds left and the warning on, the slow pulse starts once; at 10 the fast pulse takes
// over, and from 5 on each call also triggers a haptic.
void DcRunningState::ShowTime(int secondsLeft) {
  _shownSeconds = secondsLeft;
  _timeTextWhiteBg->SetText(TimeToStringConvertor::GetTimeInString(secondsLeft, false));
  if (!ShowCountdown(*_timerText, *_warningTimerText, secondsLeft)) {
    // Out of the warning range, the flag is cleared so that a later warning can start its pulse
    // again.
    _isWarningTimeStyleOn = false;
    return;
  }
  if (secondsLeft <= kLastSeconds) {
    CheckLastSeconds();
    if (secondsLeft <= kHapticSeconds)
      Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::LIGHT);
  }
  if (!_isWarningTimeStyleOn) {
    _warningAnimator->SetTrigger("min");
    _isWarningTimeStyleOn = true;
  }
}

Task<> DcRunningState::CheckLastSeconds() {
  // ShowTime calls this for each of the last seconds; without the check the fast pulse would
  // restart every time.
  if (_warningAnimator->CurrentState() == kLastSecondsState) co_return;
  // Set before the wait, so ShowTime does not trigger the slow pulse again and undo the switch.
  _isWarningTimeStyleOn = true;
  _warningAnimator->SetTrigger("min");
  // The wait separates the two triggers, so "sec" is set only after "min" has had time to take
  // effect.
  co_await WaitFrames();
  _warningAnimator->SetTrigger("sec");
}

void DcRunningState::OnDisable() {
  // The animator is null until OnCreate has run, and a view disabled before that has nothing to
  // undo.
  if (!_warningAnimator) return;
  _warningAnimator->SetTrigger("reset");
  _isTimersInitiated = false;
  // Pairs with the subscription in SetRunningStateData; without it, ticks would still reach the
  // disabled view.
  if (_countDownTimer) _countDownTimer->OnTimerTick.Unsubscribe(*this);
}

}  // namespace mm
