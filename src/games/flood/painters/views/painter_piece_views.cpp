/*
 * Draws and animates the two small painter pieces, the icon on a tile and the word after a big
 * turn. Build makes the pictures, sized in tile widths, and defines the clips by name; the setters
 * then swap sprites. The icon goes from its intro into an endless idle by itself, while the word
 * runs through Sequence once and removes itself.
 */
#include "games/flood/painters/views/painter_piece_views.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "games/flood/painters/views/painter_feature_view.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kIconWidth = 0.92f;
constexpr float kIntroSeconds = 0.45f;
constexpr float kIdleSeconds = 2.8f;
constexpr float kTextWidth = 4.6f;
constexpr float kComboSeconds = 1.3f;

}  // namespace

void CommonModifierView::Build() {
  kit::Glow(*this, kWhite, {.width = 1.1f * _tileSize.x, .alpha = 0.55f});
  spriteRenderer = kit::Picture(*this, Sprite(), {.width = kIconWidth * _tileSize.x});
  Animator& animator = MakeAnimator();
  // The scale acts on the whole view, so the glow grows with the picture: from 0 to 1.25 at 0.3 s,
  // then back to 1 at 0.45 s. The shake turns the picture alone.
  animator.Define(PainterFeatureView::kModifierViewIntroStateName,
                  Clip(kIntroSeconds)
                      .Scale(*this, {{0, 0}, {0.3f, 1.25f, Ease::OutQuad}, {kIntroSeconds, 1}})
                      .Rotation(*spriteRenderer, kit::ShakeKeys(0.1f, 0.35f, 18))
                      .Then(kIdle));
  animator.Define(kIdle,
                  Clip(kIdleSeconds)
                      .Rotation(*spriteRenderer, kit::ShakeKeys(kIdleSeconds - 0.5f, 0.5f, 8))
                      .Loop());
}

void CommonModifierView::SetSpriteRendererSprite(const std::string& sprite) {
  // Before Build has made the picture, the name is dropped and not kept for later.
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void ComboTextEffectView::Build() {
  // Starts at scale 0 so that nothing shows during the short delay before the clip plays.
  textSprite = kit::Picture(*this, "flood/painters/combo_6",
                            {.width = kTextWidth * _tileSize.x, .scale = 0});
  MakeAnimator().Define(ComboAnimatorStateName,
                        Clip(kComboSeconds)
                            .Scale(*textSprite, {{0, 0},
                                                 {0.3f, 1.1f, Ease::OutBack},
                                                 {0.45f, 1},
                                                 {kComboSeconds - 0.25f, 1},
                                                 {kComboSeconds, 1.3f}})
                            .Rotation(*textSprite, kit::ShakeKeys(0.2f, 0.4f, 5))
                            .Alpha(*textSprite, kit::FadeOutKeys(kComboSeconds - 0.25f, 0.25f)));
}

void ComboTextEffectView::SetComboCount(int count) {
  if (!textSprite) return;
  // A count of 7 gives combo_7 and 9 gives combo_mega. Counts below 6 would also give combo_mega,
  // but PainterRules reports none.
  textSprite->SetSprite(count >= 6 && count <= 8 ? fmt::format("flood/painters/combo_{}", count)
                                                 : std::string("flood/painters/combo_mega"));
}

Task<> ComboTextEffectView::Sequence() {
  co_await WaitSeconds(delayBeforeTextShow);
  // AnimatorPlay's result is the time to wait, so the view outlives its clip. Destroy comes last,
  // as nothing may use the view after it.
  co_await WaitSeconds(AnimatorPlay(ComboAnimatorStateName));
  Destroy();
}

}  // namespace mm::flood
