#pragma once

#include "core/settings/badge.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

// One rank on the ranks road.
class BadgePrefab : public Node {
 public:
  static constexpr float kHeight = 380;

  // `side` is -1 for a badge on the left of the road's bend and 1 for one on the right.
  explicit BadgePrefab(float side) : _side(side) {}

  void SetBadgeInfo(int badgeId, bool passedBadge, bool currentBadge);
  // For the rank above the player's: how near it is.
  void SetProgressBar();
  void FadeOutAnimation() {
    _animator->Play(_isActive ? "badge_hide_active" : "badge_hide_passive");
  }
  // Asks for the pictures of the rank's name and figures, which fade in after its emblem.
  void AskAheadForDetails();

 private:
  void BuildEmblem(Node& emblem, bool passedBadge);
  void DefineClips(Node& emblem);

  float _side;
  int _badgeId = 0;
  bool _isActive = false;
  Ref<Node> _details;
  Ref<Animator> _animator;
};

}  // namespace mm
