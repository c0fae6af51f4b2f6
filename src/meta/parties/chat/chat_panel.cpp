/*
 * Runs a dialogue as one task that shows a line, waits for a tap and goes on to the next. The
 * full-size button just sets a flag, which the task polls and clears. Starting a chat and hiding
 * the panel both stop the running task first, so two dialogues do not compete for the same box.
 */
#include "meta/parties/chat/chat_panel.h"

#include "home/audio/haptics_manager.h"
#include "home/layout/safe_area.h"
#include "kit/kit.h"
#include "meta/parties/chat/chat_box.h"

namespace mm {
namespace {

constexpr float kClickInterval = 0.26f;
constexpr float kHintSeconds = 1.5f;

}  // namespace

void ChatPanel::Build() {
  Stretch();
  auto& shade = Add<ColorFill>(kit::kNightTop.WithAlpha(0), kit::kNightBottom);
  shade.Place({.anchor = Anchor::Bottom, .height = 1000, .pivot = Anchor::Bottom});
  shade.StretchWidth();
  auto& next = Placed(Add<Button>(), {.name = "NextButton"});
  next.Stretch();
  next.OnClick([this] { _clicked = true; });

  auto& safe = Add<SafeArea>();
  _chatBox = Placed(safe.Add<ChatBox>(), {.anchor = Anchor::Bottom, .at = {0, 400}});
  _tapToContinue = kit::Label(safe, "Tap to continue", kit::TitleText(46),
                              {.anchor = Anchor::Bottom, .at = {0, 120}});
  _skipButton = kit::Button(safe, "Skip", kit::Blue,
                            {.name = "SkipButton",
                             .anchor = Anchor::TopRight,
                             .at = {-150, -100},
                             .width = 220,
                             .height = 104,
                             .active = false})
                    .OnClick([this] { SkipPressed.Raise(); });
  SetActive(false);
}

void ChatPanel::Play(std::vector<ChatLine> lines, Callback<> done) {
  _dialogue.Stop();
  _clicked = false;
  SetActive(true);
  kit::PopIn(*_chatBox);
  ShowTapToContinue();
  _dialogue = PlayLines(std::move(lines), std::move(done));
}

void ChatPanel::Hide() {
  _dialogue.Stop();
  _skipButton->SetActive(false);
  SetActive(false);
}

// Play leaves this button as it is and Hide switches it off, so a caller asks for it again with
// each chat that may be skipped.
void ChatPanel::ShowSkipBtn(float delay, float fadeSeconds) {
  _skipButton->SetActive(true);
  _skipButton->SetAlpha(0);
  Animate(*_skipButton).FadeTo(1, fadeSeconds).SetDelay(delay);
}

void ChatPanel::ShowTapToContinue() {
  // The pulse loops forever, so the one from an earlier chat has to go before another starts on
  // the same alpha.
  _tapToContinue->KillTweens();
  _tapToContinue->SetAlpha(0);
  Animate(*_tapToContinue)
      .FadeTo(1, kHintSeconds)
      .SetDelay(kHintSeconds)
      .SetLoops(kForever, Looping::BackAndForth);
}

// An empty list reaches `done` without a tap.
Task<> ChatPanel::PlayLines(std::vector<ChatLine> lines, Callback<> done) {
  for (const ChatLine& line : lines) {
    if (line.text) _chatBox->SetMessageData(*line.text, line.side, line.speaker);
    co_await WaitForClick();
  }
  // `done` may well hide the panel, which must not stop the task that is calling it.
  _dialogue = {};
  done();
}

// A tap on a line still being typed enters the branch, and a second one is needed to leave it. A
// line without a text finds the box already finished, so one tap passes it.
Task<> ChatPanel::WaitForClick() {
  auto& haptics = Get<HapticsManager>();
  co_await WaitUntil([this] { return _clicked; });
  if (!_chatBox->FinishedTyping()) {
    _clicked = false;
    _chatBox->CompleteMessage();
    haptics.TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
    co_await WaitUntil([this] { return _clicked; });
    haptics.TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  }
  co_await WaitSeconds(kClickInterval);
  // Cleared after the pause, so that a further tap within those 0.26 seconds is dropped instead of
  // acting on the next line.
  _clicked = false;
}

}  // namespace mm
