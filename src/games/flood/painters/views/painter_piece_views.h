#pragma once

#include <string>

#include "games/flood/common/subview.h"

namespace mm {
class Image;
}

namespace mm::flood {

// A painter's icon on its tile.
class CommonModifierView : public Subview {
 public:
  static constexpr const char* kIdle = "Idle";

  explicit CommonModifierView(Vec2 tileSize) : _tileSize(tileSize) {}

  void SetSpriteRendererSprite(const std::string& sprite);

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> spriteRenderer;
};

// The word that a big turn earns, in the middle of the board.
class ComboTextEffectView : public Subview {
 public:
  static constexpr const char* ComboAnimatorStateName = "ComboTextAppear";

  explicit ComboTextEffectView(Vec2 tileSize) : _tileSize(tileSize) {}

  // 6, 7 and 8 tiles have their words; more have the biggest.
  void SetComboCount(int count);
  // Shows the word and then removes the view.
  Task<> Sequence();

 private:
  void Build() override;

  Vec2 _tileSize;
  Ref<Image> textSprite;
  float delayBeforeTextShow = 0.05f;
};

}  // namespace mm::flood
