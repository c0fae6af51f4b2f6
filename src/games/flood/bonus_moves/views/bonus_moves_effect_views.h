#pragma once

#include "engine/motion/easing.h"
#include "games/flood/common/subview.h"

namespace mm {
class Image;
}

namespace mm::flood {

inline constexpr const char* kBonusMovesViewIdle = "BonusMovesViewIdle";
inline constexpr const char* kBonusMovesViewCollected = "BonusMovesViewCollected";
inline constexpr const char* kBonusMovesTextAppear = "BonusMovesTextAppear";
inline constexpr const char* kBonusMovesFlyingEffectFly = "BonusMovesFlyingEffectFly";

// The token of bonus moves on a tile; a glint runs over it, kept to the token by a mask.
class BonusMovesModifierView : public Subview {
 public:
  explicit BonusMovesModifierView(Vec2 tileSize) : _tileSize(tileSize) {}

  float EffectStartDelay() const { return effectStartDelay; }
  // 3, 5 or 7 moves; any other count shows the art of 7.
  void SetBonusMovesCount(int count);
  void PlayIdle() { AnimatorPlay(kBonusMovesViewIdle); }

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> spriteRenderer, _glint;
  Ref<Node> spriteMask;
  float effectStartDelay = 0.15f;
};

// The moves won, shown in the middle of the board.
class BonusMovesTextEffectView : public Subview {
 public:
  explicit BonusMovesTextEffectView(Vec2 tileSize) : _tileSize(tileSize) {}

  float DelayBeforeTextShow() const { return delayBeforeTextShow; }
  void SetBonusCount(int count);

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> textSprite;
  float delayBeforeTextShow = 0.1f;
};

// A token that flies from the tile to the moves counter, which then counts the moves in.
class BonusMovesFlyingEffectView : public Subview {
 public:
  explicit BonusMovesFlyingEffectView(Vec2 tileSize) : _tileSize(tileSize) {}

  Ease FlyEaseType() const { return flyEaseType; }
  float FlyTimeExtend() const { return flyTimeExtend; }
  float CounterDelay() const { return counterDelay; }
  float CounterInitialDelay() const { return counterInitialDelay; }
  void SetBonusCount(int count);

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> _token;
  Ease flyEaseType = Ease::InOutQuad;
  float flyTimeExtend = 0.1f;
  float counterDelay = 0.12f;
  float counterInitialDelay = 0.05f;
};

}  // namespace mm::flood
