#include "games/pipe_connect/views/hand_tutorial.h"

#include "engine/motion/animator.h"
#include "games/common/tutorial_hand.h"
#include "games/pipe_connect/views/tile_art.h"
#include "kit/kit.h"

namespace mm::pipe_connect {
namespace {

constexpr const char* kShowDrag = "Base Layer.hand_show_drag";
constexpr const char* kDragEnd = "Base Layer.hand_drag_end";

constexpr float kPressSeconds = 0.45f;
constexpr float kStartWait = 0.2f;
constexpr float handTime = 0.3f;
// Each pass starts with a move to the first cell itself, so the hand rests there a move longer.
constexpr TutorialHand::DragTiming kPass{
    .hold = kStartWait,
    .secondsPerStep = handTime,
    .pause = 0,
    .ease = Ease::Linear,
    .fadeSeconds = 0,
};
// Off the middle of the cell, so that the hand does not hide the hole.
constexpr Vec2 kOffset{0.18f * kCellSize, -0.27f * kCellSize};
constexpr float kLiftedScale = 1.2f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void PipeConnect_HandTutorial::Build() {
  tutorialHand = Add<TutorialHand>();
  tutorialHand->Reached.Subscribe(*this, [this](int step) {
    if (step == 0) PlayOnHand(kShowDrag);
  });
  tutorialHand->Leaving.Subscribe(*this, [this](int step) {
    if (step == _lastStep) PlayOnHand(kDragEnd);
  });
}

void PipeConnect_HandTutorial::setTileMatch(std::vector<Vec2> setMatch) {
  std::vector<Vec2> route{ToGlobal(setMatch.front() + kOffset)};
  for (const Vec2 cell : setMatch) {
    route.push_back(ToGlobal(cell + kOffset));
  }
  _lastStep = static_cast<int>(route.size()) - 1;
  disableHand();
  tutorialHand->ShowDrag(std::move(route), kPass);
}

void PipeConnect_HandTutorial::disableHand() {
  if (handAnimator) handAnimator->Stop();
  tutorialHand->Hide();
}

bool PipeConnect_HandTutorial::IsShown() const { return tutorialHand->IsShown(); }

// Each show brings a new hand, which takes the two states with it.
void PipeConnect_HandTutorial::PlayOnHand(const char* state) {
  kit::PointingHand& hand = *tutorialHand->Hand();
  if (_animatedHand.Get() != &hand) {
    _animatedHand = hand;
    handAnimator = hand.Make<Animator>();
    handAnimator
        ->Define(kShowDrag,
                 Clip(kPressSeconds)
                     .Alpha(hand, kit::FadeInKeys())
                     .Scale(hand, {{0.1f, kLiftedScale}, {kPressSeconds, kPressedScale}}))
        .Define(kDragEnd, Clip(handTime)
                              .Alpha(hand, {{0.22f, 1}, {handTime, 0}})
                              .Scale(hand, {{0.15f, kPressedScale}, {handTime, kLiftedScale}}));
  }
  handAnimator->Play(state);
}

}  // namespace mm::pipe_connect
