/*
 * Shows one pointing hand at a time, either gliding between taps or looping over a route in a
 * coroutine. Each new hand is made through Show, which first hides the old one and stops its loop.
 */
#include "games/common/tutorial_hand.h"

#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {

void TutorialHand::Build() { SetSortOrder(game_order::kHand); }

void TutorialHand::ShowTap(Vec2 point) {
  if (!IsShown() || !_tapping) {
    Show({point}, true);
    return;
  }
  _route = {point};
  // Ends a glide still under way, so that the hand turns to the newest point from wherever it is.
  _hand->KillTweens();
  Animate(*_hand).MoveToGlobal(point, kGlideSeconds).SetEase(Ease::InOutSine);
}

void TutorialHand::ShowDrag(std::vector<Vec2> route, float secondsPerStep, Ease ease) {
  ShowDrag(std::move(route), DragTiming{.secondsPerStep = secondsPerStep, .ease = ease});
}

void TutorialHand::ShowDrag(std::vector<Vec2> route, const DragTiming& timing) {
  if (route.empty()) return;
  Show(std::move(route), false);
  // Started last: Drag reads the route and hand that Show sets, and Show's own Hide stops any
  // drag.
  _dragging = Drag(timing);
}

void TutorialHand::Show(std::vector<Vec2> route, bool tapping) {
  Hide();
  _route = std::move(route);
  _tapping = tapping;
  auto& hand = Add<kit::PointingHand>();
  hand.SetTapping(tapping);
  hand.SetGlobalPosition(_route.front());
  _hand = hand;
}

void TutorialHand::Hide() {
  // Stopped before the route is cleared, because the loop indexes it after its waits.
  _dragging.Stop();
  _route.clear();
  if (!IsShown()) return;
  _hand->KillTweens();
  std::exchange(_hand, nullptr)->Dismiss();
}

Task<> TutorialHand::Drag(DragTiming timing) {
  const bool fades = timing.fadeSeconds > 0;
  while (true) {
    _hand->SetGlobalPosition(_route.front());
    if (timing.lead > 0) co_await WaitSeconds(timing.lead);
    if (fades) co_await Animate(*_hand).FadeTo(1, timing.fadeSeconds);
    Reached.Raise(0);
    if (timing.hold > 0) co_await WaitSeconds(timing.hold);
    // A route of three points raises Reached 0, Leaving 1, Reached 1, Leaving 2, Reached 2.
    for (int step = 1; step < std::ssize(_route); ++step) {
      Leaving.Raise(step);
      co_await Animate(*_hand)
          .MoveToGlobal(_route[step], timing.secondsPerStep)
          .SetEase(timing.ease);
      Reached.Raise(step);
    }
    // A pass of one point with no waits still waits a frame, so that the loop never spins.
    if (timing.pause > 0 || _route.size() < 2) co_await WaitSeconds(timing.pause);
    if (!IsShown()) co_return;
    if (fades) co_await Animate(*_hand).FadeTo(0, timing.fadeSeconds);
  }
}

}  // namespace mm
