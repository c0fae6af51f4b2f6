#include "games/block_placement/hand_tutorial.h"

#include "games/block_placement/template/tweens.h"
#include "games/common/tutorial_hand.h"
#include "hosting/decor/game_label_text.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

// One pass runs 2.683 s: the hand shows at 0.25 s, drags from 1 s to 2 s, lets go and is gone by
// the end of the pass, when it starts again at the slot.
constexpr float kShowAt = 0.25f;
constexpr float kDragFrom = 1;
constexpr float kDragSeconds = 1;
constexpr float kPassSeconds = 2.683f;
constexpr TutorialHand::DragTiming kPass{
    .lead = kShowAt,
    .hold = kDragFrom - kShowAt - TutorialHand::kFadeSeconds,
    .secondsPerStep = kDragSeconds,
    .pause = kPassSeconds - kDragFrom - kDragSeconds - TutorialHand::kFadeSeconds,
    .ease = Orvane::UITween::kDefaultEase,
};
constexpr float kCaptionSize = 64;

}  // namespace

void HandTutorial::Build() {
  Stretch();
  SetIgnoresInput(true);
  tutorialLabel = Add<GameLabelText>(GameLabelText::Colors::Yellow, kCaptionSize);
  tutorialLabel->SetGlobalPosition({0, _captionY});
  tutorialLabel->SetSortOrder(game_order::kOverlay);
  tutorialLabel->SetActive(false);
  tutorialHand = Add<TutorialHand>();
}

void HandTutorial::ShowCaption(const std::string& text) {
  tutorialLabel->SetLabel(text);
  if (!tutorialLabel->IsActiveSelf()) kit::PopIn(*tutorialLabel);
}

void HandTutorial::hideText() { tutorialLabel->SetActive(false); }

void HandTutorial::animate_hand(Vec2 from, Vec2 to, float delay) {
  killHandMovement();
  handCor = HandLoop(from, to, delay);
}

Task<> HandTutorial::HandLoop(Vec2 from, Vec2 to, float delay) {
  co_await WaitSeconds(delay);
  tutorialHand->ShowDrag({from, to}, kPass);
}

void HandTutorial::killHandMovement() {
  handCor.Stop();
  tutorialHand->Hide();
}

void HandTutorial::hideHand() { tutorialHand->Hide(); }

}  // namespace mm::block_placement
