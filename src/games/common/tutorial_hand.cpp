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
  _hand->KillTweens();
  Animate(*_hand).MoveToGlobal(point, kGlideSeconds).SetEase(Ease::InOutSine);
}

void TutorialHand::ShowDrag(std::vector<Vec2> route, float secondsPerStep, Ease ease) {
  ShowDrag(std::move(route), DragTiming{.secondsPerStep = secondsPerStep, .ease = ease});
}

void TutorialHand::ShowDrag(std::vector<Vec2> route, const DragTiming& timing) {
  if (route.empty()) return;
  Show(std::move(route), false);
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
  _dragging.Stop();
  _route.clear();
  if (!IsShown()) return;
  _hand->KillTweens();
  std::exchange(_hand, nullptr)->Dismiss();
}

Task<> TutorialHand::Drag(DragTiming timing) {
  while (true) {
    _hand->SetGlobalPosition(_route.front());
    if (timing.lead > 0) co_await WaitSeconds(timing.lead);
    co_await Animate(*_hand).FadeTo(1, kFadeSeconds);
    Reached.Raise(0);
    if (timing.hold > 0) co_await WaitSeconds(timing.hold);
    for (int step = 1; step < std::ssize(_route); ++step) {
      co_await Animate(*_hand)
          .MoveToGlobal(_route[step], timing.secondsPerStep)
          .SetEase(timing.ease);
      Reached.Raise(step);
    }
    co_await WaitSeconds(timing.pause);
    if (!IsShown()) co_return;
    co_await Animate(*_hand).FadeTo(0, kFadeSeconds);
  }
}

}  // namespace mm
