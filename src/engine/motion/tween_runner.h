#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween_state.h"

namespace mm {

// Advances the app's tweens.
class TweenRunner {
 public:
  explicit TweenRunner(App& app) : _app(app) {}

  std::shared_ptr<TweenState> Start(const Object& owner, const Object& target, float seconds);
  void Update();
  // The active tweens of a target, those inside sequences too.
  std::vector<Tween> TweensOf(const Object& target) const;

 private:
  App& _app;
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace mm
