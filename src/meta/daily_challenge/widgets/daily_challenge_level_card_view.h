#pragma once

#include <array>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// One level of the challenge in a row of cards: waiting, or completed.
class DailyChallengeLevelCardView : public Node {
 public:
  static constexpr int BASIC_LAYER = 200;
  // The factor that leaves the canvases' layers as they are.
  static constexpr int kKeepLayers = -1;
  static constexpr Vec2 kSize{120, 156};

  void SetData(bool isComplete, int index);
  void SetCompletedView(bool isIdleMode, int layerFactor);
  bool IsCompleted() const { return _isCompleted; }

 private:
  void Build() override;
  void OnCreate() override;

  std::array<Ref<Node>, 2> _canvases;
  Ref<Animator> _animator;
  Ref<Image> _completedIcon;
  Ref<Node> _dotTransform;
  bool _isCompleted = false;
};

}  // namespace mm
