#pragma once

#include "kit/buttons.h"

namespace mm {

class Animator;

// One tier in the tier popup: its card, its name, how many are held, or the level that opens it.
class WinsMultiplierCardButton : public kit::Pressable {
 public:
  explicit WinsMultiplierCardButton(int type) : _type(type) {}

  int Type() const { return _type; }
  bool IsLocked() const { return _isLocked; }
  void SetBackgroundPressed();
  void ResetBackground();
  void PlayLocked();

 protected:
  void Build() override;

 private:
  void SetAmount(int cardsAmount);
  void SetLockedState();
  void DefineClips();

  int _type;
  bool _isLocked = false;
  Ref<Node> _card, _highlight;
  Ref<Image> _cardImage;
  Ref<Animator> _cardAnimator;
};

}  // namespace mm
