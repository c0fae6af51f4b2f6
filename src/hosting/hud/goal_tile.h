#pragma once

#include "engine/draw/image.h"

namespace mm {

class Animator;
class Text;

// One goal: its icon with the number still to collect, or a tick.
class HUDGoalTile : public Node {
 public:
  static constexpr float kSide = 150;

  void SetTileData(int goalAmount, const Sprite& sprite, bool hideShadow);
  void UpdateGoal(int amount, bool playHitAnimation);
  // The swell of a piece landing.
  void PlayHit();
  void HideShadow();
  Image& Icon() const { return *tileIcon; }

 private:
  void Build() override;
  void OnComplete();

  Ref<Image> tileIcon, doneIcon, _shadowImage;
  Ref<Text> amountText;
  Ref<Animator> _animator;
};

}  // namespace mm
