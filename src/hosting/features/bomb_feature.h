#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Text;

// A countdown bomb on a piece. The game decides when it ticks, and fails the level on
// `BombActivation`. It is drawn `kSide` units wide: scale it to the piece.
class BombFeature : public Node {
 public:
  static constexpr float kSide = 140;
  static constexpr int kNoBomb = -1;

  // Ignored for an amount below 1. `setStart` makes it the amount that a revive restores.
  void setBombAmount(int setTo, bool setStart);
  void setStartAmount(int setTo) { startBombAmount = setTo; }
  int getRemoveStartAmount();
  void restoreStartBombAmount();
  bool hasBombAmount() const { return bombAmount > 0; }
  int getBombAmount() const { return bombAmount; }
  bool isBombActive() const;
  void activateBomb(bool activate);
  void updateBombText() { activateBomb(true); }
  void changeText();
  void PlayBombAnimation(const std::string& name);

  void changeBombAmount(int delta);
  // Explodes the bomb when the counter reaches 0.
  void decreaseBombAmount(int amount);
  void increaseBombAmount(int amount);
  void diffuseBomb(bool removeStartAmount, bool playSFX);
  void explodeBombDelay(bool removeStartAmount);
  // Takes an order of `game_order`.
  void setOverlaySorting(int sortingOrder) { SetSortOrder(sortingOrder); }

  Event<> BombActivation;

  int bombAmount = kNoBomb;
  int startBombAmount = kNoBomb;

 private:
  void Build() override;
  void BuildLook();
  void DefineClips(Node& body, Node& glow, Node& blast);
  void OnDestroy() override;
  Task<> Explode(bool removeStartAmount);
  bool IsWarning() const;

  // Made when the first bomb is set, since most pieces never carry one.
  Ref<Node> bombImage;
  Ref<Text> bombText;
  Ref<Animator> bombAnimator;
  Task<> _explosion;
};

}  // namespace mm
