/*
 * Shows a running challenge as a row of level cards, a countdown and an hourglass. InitData starts
 * a run: it clears the flags, hooks the view to the countdown and builds the cards. From then on
 * ticks drive the labels, sounds and haptics, while Update moves the hourglass and catches changes
 * that came without a tick. EndFlowStarted silences the warnings, and OnDisable undoes the run so
 * that InitData can start another.
 */
#include "meta/daily_challenge/home/active_daily_challenge_progression_view.h"

#include "core/settings/consts.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/count_down_timer.h"
#include "kit/kit.h"
#include "meta/daily_challenge/home/daily_challenge_home_animations.h"
#include "meta/daily_challenge/widgets/countdown_labels.h"
#include "meta/daily_challenge/widgets/daily_challenge_level_card_view.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

constexpr Vec2 kPanelSize{1000, 236};
constexpr float kCardsScale = 0.82f;
constexpr float kHitDelay = 2;
constexpr const char* kTimeUnderMinStartClip = "daily/under_min_start";
constexpr const char* kTimeUnderMinClip = "daily/under_min";
constexpr const char* kTimeUnderTenSecClip = "daily/under_ten_sec";

void Buzz(const Object& context) {
  context.Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::LIGHT);
}

}  // namespace

// The gap shrinks as cards are added, to keep the row short: 45 for up to four cards, 15 for five
// and none for six.
float ActiveDailyChallengeProgressionView::CardSpacing(int levelCount) {
  if (levelCount <= 4) return 45;
  return levelCount == 5 ? 15 : 0;
}

void ActiveDailyChallengeProgressionView::Build() {
  auto& panel =
      kit::Panel(*this, kit::Surface::Dark,
                 {.name = "DailyChallengeRunning", .width = kPanelSize.x, .height = kPanelSize.y});
  kit::TagPill(panel, "Daily Challenge", {.anchor = Anchor::Top, .at = {0, 4}, .width = 330});
  auto& clock = kit::Group(panel, {.anchor = Anchor::Left, .at = {96, -6}});
  kit::Glow(clock, kit::Gold.top.WithAlpha(0.7f), {.width = 220});
  _sandClockView =
      Placed(clock.Add<SandClockView>(), {.name = "DailyChallengeHourglass", .scale = 0.62f});
  _levelsCardsContainer = kit::Group(panel, {.at = {-40, -14}});
  auto& timer = kit::Group(panel, {.anchor = Anchor::Right, .at = {-118, -14}});
  _timerText =
      kit::Label(timer, "", kit::TitleText(70), {.name = "DailyChallengeTime", .width = 210});
  _warningTimerText = kit::Label(timer, "", kit::TitleText(70), {.width = 210, .active = false});
  _warningTimerText->SetColor(kit::Red.top);
  _timesUpSeqAudioSource = Make<AudioSource>();
}

void ActiveDailyChallengeProgressionView::OnCreate() {
  _animator = Make<Animator>();
  _animator->Define("on", Clip(0.4f).Scale(*this, kit::PopKeys(0, 0.4f)));
  _animator->Define("off", Clip());
  // The pulse is bound to the container, not to the row inside it, because BuildCards destroys and
  // remakes the row while the container stays.
  _animator->Define("hit",
                    Clip(0.4f).Scale(*_levelsCardsContainer, kit::PulseKeys(0, 0.4f, 0.12f)));
  _warningAnimator = Make<Animator>();
  Text& warning = *_warningTimerText;
  // Puts the label back to full size, since the two looping pulses below could leave it at any
  // point of their swing.
  _warningAnimator->Define("reset", Clip().Scale(warning, {{0, 1}}));
  _warningAnimator->Define("min", Clip(1).Scale(warning, kit::PulseKeys(0, 1, 0.1f)).Loop());
  _warningAnimator->Define("sec", Clip(0.5f).Scale(warning, kit::PulseKeys(0, 0.5f, 0.22f)).Loop());
}

// A null countDown gives a view with cards only: no tick is subscribed and Update returns at once,
// because _isTimersInitiated stays false.
void ActiveDailyChallengeProgressionView::InitData(int won, int total, CountDownTimer* countDown,
                                                   int totalSeconds) {
  _isTimersInitiated = _isWarningTimeStyleOn = _isEndFlowStarted = false;
  _warningAnimator->SetTrigger("reset");
  _animator->SetTrigger("on");
  if (countDown) {
    _sandClockView->SetActive(true);
    _countDownTimer = *countDown;
    _totalChallengeTime = totalSeconds;
    // Shows the present time at once, without waiting for the first tick.
    OnTick(countDown->CurrentTime());
    countDown->OnTimerTick.Subscribe(*this, &ActiveDailyChallengeProgressionView::OnTick);
    _isTimersInitiated = true;
  }
  BuildCards(won, total);
}

// Levels below `won` start out completed: with 2 won of 4, cards 0 and 1 are done and 2 and 3 are
// open. The old references are dropped together with the nodes they point to.
void ActiveDailyChallengeProgressionView::BuildCards(int won, int total) {
  _levelsCardsContainer->DestroyChildren();
  _dailyChallengeLevelCard.clear();
  _levelsCardsHBox = kit::RowOf(*_levelsCardsContainer, CardSpacing(total),
                                {.name = "DailyChallengeCards", .scale = kCardsScale});
  for (int level = 0; level < total; ++level) {
    auto& card = _levelsCardsHBox->Add<DailyChallengeLevelCardView>();
    card.SetData(level < won, level);
    _dailyChallengeLevelCard.push_back(card);
  }
  _totalCompletedLevels = total;
  _currentCompletedLevels = std::clamp(won, 0, total);
}

// Counts what the cards show, not what has been won; the home manager compares the two to find out
// whether a card is still owed.
int ActiveDailyChallengeProgressionView::NumOfCompletedCards() const {
  return static_cast<int>(std::ranges::count_if(
      _dailyChallengeLevelCard, [](const auto& card) { return card && card->IsCompleted(); }));
}

Node& ActiveDailyChallengeProgressionView::SandClock() const { return *_sandClockView; }

void ActiveDailyChallengeProgressionView::Update() {
  if (!_isTimersInitiated || !_countDownTimer) return;
  const int secondsLeft = _countDownTimer->CurrentTime();
  // The countdown takes the time spent in the background without a tick.
  if (secondsLeft != _shownSeconds) OnTick(secondsLeft);
  _sandClockView->SetTimeScale(static_cast<float>(secondsLeft),
                               static_cast<float>(_totalChallengeTime));
}

// Reached from the timer's tick, from InitData and from Update. Recording the shown second first
// keeps Update from repeating the same one.
void ActiveDailyChallengeProgressionView::OnTick(int secondsLeft) {
  _shownSeconds = secondsLeft;
  if (!ShowCountdown(*_timerText, *_warningTimerText, secondsLeft)) {
    // Outside the warning time the flag is cleared, so the warning can start again if the
    // countdown later comes back to it.
    _isWarningTimeStyleOn = false;
    return;
  }
  CheckLastSeconds(secondsLeft);
  if (!_isWarningTimeStyleOn) StartWarningStyle();
}

void ActiveDailyChallengeProgressionView::StartWarningStyle() {
  // Once the end flow has begun only the label's pulse starts, without any sound.
  if (!_isEndFlowStarted) {
    Get<SFXManager>().PlayEffect(kTimeUnderMinStartClip);
    _timesUpSeqAudioSource->SetClip(kTimeUnderMinClip);
    _timesUpSeqAudioSource->SetLoop(true);
    _timesUpSeqAudioSource->Play();
  }
  _warningAnimator->SetTrigger("min");
  _isWarningTimeStyleOn = true;
}

// The swap to the last clip tests for exactly 10 so that it happens once and does not restart the
// sound every second. From 5 down to 1 each tick buzzes, and 0 stops the sound and gives up the
// tick subscription.
void ActiveDailyChallengeProgressionView::CheckLastSeconds(int secondsLeft) {
  if (_isEndFlowStarted) return;
  if (secondsLeft == kLastSeconds) {
    _warningAnimator->SetTrigger("sec");
    _timesUpSeqAudioSource->Stop();
    _timesUpSeqAudioSource->SetClip(kTimeUnderTenSecClip);
    _timesUpSeqAudioSource->Play();
  } else if (secondsLeft >= 1 && secondsLeft <= kHapticSeconds) {
    Buzz(*this);
  } else if (secondsLeft == 0) {
    if (_countDownTimer) _countDownTimer->OnTimerTick.Unsubscribe(*this);
    _timesUpSeqAudioSource->Stop();
    Buzz(*this);
  }
}

// Cards are completed from the left, so the count of completed ones is also the index of the next:
// with 2 done, card 2, the third, is turned. When all are done, or that card is gone, nothing
// happens.
void ActiveDailyChallengeProgressionView::AddProgression() {
  if (NumOfCompletedCards() >= _totalCompletedLevels) return;
  const int next = NumOfCompletedCards();
  if (next >= std::ssize(_dailyChallengeLevelCard) || !_dailyChallengeLevelCard[next]) return;
  _dailyChallengeLevelCard[next]->SetCompletedView(false, DailyChallengeLevelCardView::kKeepLayers);
  ++_currentCompletedLevels;
  // Not awaited: the caller goes on while the pulse and its sound wait two seconds for the card's
  // own animation.
  HitAfterCompletion();
}

Task<> ActiveDailyChallengeProgressionView::HitAfterCompletion() {
  co_await WaitSeconds(kHitDelay);
  _animator->SetTrigger("hit");
  Get<SFXManager>().PlayHitBadgeAnimation();
}

// Ends the sounds and pauses the countdown. The flag keeps later ticks quiet until InitData or
// OnDisable clears it.
void ActiveDailyChallengeProgressionView::EndFlowStarted() {
  _isEndFlowStarted = true;
  _timesUpSeqAudioSource->Stop();
  if (_countDownTimer) _countDownTimer->PauseTimer();
}

Task<> ActiveDailyChallengeProgressionView::PlayTimesUpSequence() {
  HomeManager& home = *Find<HomeManager>();
  // The transition is added to the home, not to this view, so it can outlive the view.
  auto& transition = home.Add<DailyChallengeTimesUpTransition>();
  transition.Stretch();
  // It goes by itself, even when this view goes first.
  transition.DestroyAfter(TIMES_UP_SEQUENCE_MS / 1000.f);
  // The position is read while the hourglass is still in place, before it is hidden, so that the
  // flying clock starts from the same spot.
  const Vec2 at = _sandClockView->GlobalPosition();
  transition.SetClockInitPosition(at);
  Get<SFXManager>().PlayDcTimesUpTransition();
  _sandClockView->SetActive(false);
  co_await WaitMs(TIMES_UP_SEQUENCE_MS);
  // The hourglass has flown off for the sequence; it stands in the bar again after it, for a revive
  // runs the challenge on in this same look.
  _sandClockView->SetActive(true);
}

void ActiveDailyChallengeProgressionView::OnDisable() {
  // Without an animator OnCreate has not run yet, and there is nothing to undo.
  if (!_animator) return;
  _timesUpSeqAudioSource->Stop();
  _isTimersInitiated = _isWarningTimeStyleOn = _isEndFlowStarted = false;
  _warningAnimator->SetTrigger("reset");
  _animator->SetTrigger("off");
  // A disabled view must not go on reacting to ticks; InitData subscribes again for the next run.
  if (_countDownTimer) _countDownTimer->OnTimerTick.Unsubscribe(*this);
  _sandClockView->Reset();
}

}  // namespace mm
