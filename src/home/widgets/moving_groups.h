#pragma once

#include <optional>
#include <vector>

#include "engine/motion/easing.h"
#include "engine/scene/node.h"

namespace mm {

// Groups that place themselves by other nodes.

// Moves onto its target when it starts.
class StickyPointAdjuster : public Node {
 public:
  Ref<Node> stickyTarget;

 private:
  void OnStart() override;
};

// Stands between two nodes, as far along as a clip or a tween says.
class AnimatePosition : public Node {
 public:
  Ref<Node> from, to;
  float currentAmount = 0;

 private:
  void Update() override;
};

// A path of global points whose ends move onto two nodes when it starts.
class DynamicPathManager : public Node {
 public:
  std::vector<Vec2> waypoints;
  Ref<Node> originTransform, DestinationTransform;

 private:
  void OnStart() override;
};

// Goes back to where it first stood each time it is switched on. It notes that place when it first
// runs, since a node is placed only after it is made.
class FrameResetPos : public Node {
 private:
  void OnStart() override;
  void OnEnable() override;

  std::optional<Vec2> _startPosition;
};

// Stays for `lerpDuration` once made active, then hides. Despite its name it moves nothing.
class TweenUI : public Node {
 public:
  void SetTweenActive(bool active);
  bool IsTweenActive() const { return _active; }

  bool hideOnComplete = true;
  bool printLog = false;
  float lerpDuration = 1;

 private:
  void Update() override;

  bool _active = false;
  float _currentLerpTime = 0;
};

// Flies from one node to another along a curve each time it is switched on, then switches off.
class ItemFlyingAnimation : public Node {
 public:
  Ref<Node> from, to;
  Curve curve{{0, 0}, {1, 1}};
  float LerpTime = 1;
  bool needRescale = false;
  float scaleFrom = 1, scaleTo = 1;

 private:
  void OnStart() override;
  void Update() override;

  float _currentLerpTime = 0;
};

// Keeps the particles inside it at the height of a card that has taken another's place.
class ParticleRedirectPosition : public Node {
 public:
  Ref<Node> originalCard, targetCard;

 private:
  void OnCreate() override;
  void Update() override;

  std::optional<Vec2> _startingPos;
};

}  // namespace mm
