#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// The hourglass that drains as the challenge's time runs out. Its callers give it the time every
// frame; inside a mini-game it takes its in-game look.
class SandClockView : public Node {
 public:
  static constexpr const char* kIdleState = "dailyChallengeHourglass_idle";
  static constexpr const char* kGameIdleState = "dailyChallengeHourglass_game_idle";

  void SetTimeScale(float current, float total);
  void Reset();
  float TimeScale() const { return _timeScale; }
  const std::string& RunningState() const { return _runningState; }

 private:
  void Build() override;
  void OnCreate() override;
  void DefineStates();

  Ref<Animator> _animation;
  Ref<Node> _body;
  Ref<Image> _topSand, _bottomSand, _stream;
  std::string _runningState;
  float _timeScale = 0;
  bool _animationsStarted = false;
};

}  // namespace mm
