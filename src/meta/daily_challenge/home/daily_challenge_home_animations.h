#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Gift;
class Image;

// "Daily Challenge!" over the home as the challenge starts.
class DailyChallengeStartAnimation : public Node {
 private:
  void Build() override;
  void OnCreate() override;

  Ref<Animator> _animator;
};

// "Time's up!" with the hourglass's clock flying from the home icon.
class DailyChallengeTimesUpTransition : public Node {
 public:
  void SetClockInitPosition(Vec2 globalPosition);

 private:
  void Build() override;

  Ref<Image> _clockIcon;
  Ref<Node> _clockIconTr;
};

// Holds the gift that pays the day's reward on the home.
class DailyChallengeGiftView : public Node {
 public:
  // Called by the gift's closing animation.
  void HideGiftBox();
  Ref<Gift> gift;

 private:
  void Build() override;
};

}  // namespace mm
