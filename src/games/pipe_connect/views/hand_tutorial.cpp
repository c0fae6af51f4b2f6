#include "games/pipe_connect/views/hand_tutorial.h"

#include "engine/motion/animator.h"
#include "games/pipe_connect/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::pipe_connect {
namespace {

constexpr const char* kShowDrag = "Base Layer.hand_show_drag";
constexpr const char* kDragEnd = "Base Layer.hand_drag_end";

constexpr float kPressSeconds = 0.45f;
constexpr float kStartWait = 0.2f;
constexpr float handTime = 0.3f;
// Off the middle of the cell, so that the hand does not hide the hole.
constexpr Vec2 kOffset{0.18f * kCellSize, -0.27f * kCellSize};
constexpr float kLiftedScale = 1.2f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void PipeConnect_HandTutorial::Build() {
  SetSortOrder(game_order::kHand);
  auto& hand = Add<kit::PointingHand>();
  hand.SetTapping(false);
  handAnimator = Make<Animator>();
  handAnimator
      ->Define(kShowDrag, Clip(kPressSeconds)
                              .Alpha(hand, kit::FadeInKeys())
                              .Scale(hand, {{0.1f, kLiftedScale}, {kPressSeconds, kPressedScale}}))
      .Define(kDragEnd, Clip(handTime)
                            .Alpha(hand, {{0.22f, 1}, {handTime, 0}})
                            .Scale(hand, {{0.15f, kPressedScale}, {handTime, kLiftedScale}}));
  SetActive(false);
}

void PipeConnect_HandTutorial::setTileMatch(std::vector<Vec2> setMatch) {
  disableHand();
  SetActive(true);
  StartRoutine(startCor(std::move(setMatch)));
}

void PipeConnect_HandTutorial::disableHand() {
  SetActive(false);
  KillTweens();
}

Task<> PipeConnect_HandTutorial::startCor(std::vector<Vec2> tileMatch) {
  while (true) {
    handAnimator->Play(kShowDrag);
    SetPosition(tileMatch.front() + kOffset);
    co_await WaitSeconds(kStartWait);
    for (const Vec2& point : tileMatch) {
      if (&point == &tileMatch.back()) handAnimator->Play(kDragEnd);
      co_await Animate(*this).MoveTo(point + kOffset, handTime).SetEase(Ease::Linear);
    }
  }
}

}  // namespace mm::pipe_connect
