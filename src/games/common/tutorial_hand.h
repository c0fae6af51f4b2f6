#pragma once

#include <vector>

#include "engine/motion/easing.h"
#include "engine/scene/node.h"

namespace mm {

namespace kit {
class PointingHand;
}

// The hand that shows a move on a board, again and again. Points are global.
class TutorialHand : public Node {
 public:
  // How long the hand takes to fade in or out.
  static constexpr float kFadeSeconds = 0.25f;
  // How long a tapping hand takes to glide to its next point.
  static constexpr float kGlideSeconds = 0.3f;

  // One pass of a drag: a wait before the hand fades in, a hold at the first point, a move to
  // each next point, and a pause at the last before it fades out. Then the pass starts again from
  // the first point. With no fade the hand stays in sight from pass to pass, for a game that
  // presses and lifts it with clips of its own.
  struct DragTiming {
    float lead = 0;
    float hold = 0;
    float secondsPerStep = 0.35f;
    float pause = 0.4f;
    Ease ease = Ease::InOutSine;
    float fadeSeconds = kFadeSeconds;
  };

  // A hand that already taps glides on to the new point, so that two never stand at once.
  void ShowTap(Vec2 point);
  void ShowDrag(std::vector<Vec2> route, float secondsPerStep = 0.35f, Ease ease = Ease::InOutSine);
  void ShowDrag(std::vector<Vec2> route, const DragTiming& timing);
  void Hide();
  bool IsShown() const { return _hand.IsAlive(); }
  // The hand in sight, for a game's own clips on it; empty while hidden. Each show makes a new one.
  kit::PointingHand* Hand() const { return _hand.Get(); }
  // The move being shown; a tap is a single point.
  const std::vector<Vec2>& Route() const { return _route; }

  // While dragging: the index of the point that the hand has reached, from 0 at each pass, and
  // of the point that it sets off for.
  Event<int> Reached;
  Event<int> Leaving;

 private:
  void Build() override;
  void Show(std::vector<Vec2> route, bool tapping);
  Task<> Drag(DragTiming timing);

  Ref<kit::PointingHand> _hand;
  std::vector<Vec2> _route;
  bool _tapping = false;
  Task<> _dragging;
};

}  // namespace mm
