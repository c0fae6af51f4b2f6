#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace mm {

// A tween or a sequence, as a function of time.
struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsActive() const { return !finished && owner->alive && target->alive; }
  // With the delay and every loop; one pass when it loops for ever.
  float TotalLength() const;
  // Moves to a time since its beginning, running the callbacks that lie on the way.
  void Seek(float time);
  // Ends it and its steps for good: a sequence that loops does not bring it back.
  void Kill();

  LifePtr owner, target;
  float duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  Looping loopType = Looping::FromStart;
  // Reads the values to start from.
  std::function<void()> begin;
  // Progress runs from 0 to 1, and beyond for overshoots and onward loops.
  std::function<void(float progress)> apply;
  std::function<void()> onStart, onUpdate, onComplete;
  // Of a sequence, in order of their starts.
  std::vector<Step> steps;
  float lastAppendStart = 0;
  int pass = 0;
  bool unscaled = false, paused = false, started = false, finished = false, nested = false;
  bool killed = false, completing = false;

 private:
  void ShowPass(float time);
  void SeekSteps(float time, bool backwards);
  void RewindSteps();
};

}  // namespace mm
