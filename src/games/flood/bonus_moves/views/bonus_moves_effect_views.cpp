/*
 * Builds the three pictures of a bonus token: the one on the tile, the text that pops up and the
 * one that flies off. Each Build makes the art for a count of 3 and defines the named clips, and
 * the count setters then swap the art. Sizes are shares of the tile's width, so the views follow
 * the tile size.
 */
#include "games/flood/bonus_moves/views/bonus_moves_effect_views.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kTokenWidth = 0.8f;
constexpr float kTextWidth = 4.2f;
constexpr float kIdleSeconds = 2.5f;
constexpr float kGlintSeconds = 0.6f;
constexpr float kCollectedSeconds = 0.45f;
constexpr float kTextSeconds = 1.2f;
constexpr float kFlySeconds = 0.7f;

// There is art for 3, 5 and 7 only; any other count, such as 4, shows the 7.
std::string CountArt(std::string_view kind, int count) {
  const int shown = count == 3 || count == 5 ? count : 7;
  return fmt::format("flood/bonus_moves/{}_{}", kind, shown);
}

}  // namespace

void BonusMovesModifierView::Build() {
  const float width = kTokenWidth * _tileSize.x;
  spriteRenderer = kit::Picture(*this, CountArt("bonus", 3), {.width = width});
  spriteMask = kit::Group(*this, {.width = width, .height = width});
  spriteMask->ClipChildren(width / 2);
  _glint = kit::Picture(*spriteMask, "kit/glow",
                        {.at = {-width, 0},
                         .width = 0.35f * width,
                         .height = 1.4f * width,
                         .rotation = -25,
                         .alpha = 0.8f});
  _glint->SetFit(ImageFit::Stretch);
  _glint->SetAdditive(true);
  Animator& animator = MakeAnimator();
  animator.Define(kBonusMovesViewIdle,
                  Clip(kIdleSeconds)
                      .X(*_glint, {{0, -width}, {kGlintSeconds, width, Ease::InOutSine}})
                      .Scale(*spriteRenderer, kit::PulseKeys(kGlintSeconds, 0.4f, 0.08f))
                      .Loop());
  // The token swells to 1.35 and shrinks to nothing; the fade starts at 0.25 and takes 0.2, ending
  // with the clip at 0.45.
  animator.Define(
      kBonusMovesViewCollected,
      Clip(kCollectedSeconds)
          .Scale(*this,
                 {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {kCollectedSeconds, 0, Ease::InBack}})
          .Alpha(*this, kit::FadeOutKeys(0.25f, 0.2f)));
}

void BonusMovesModifierView::SetBonusMovesCount(int count) {
  // Before Build there is no picture to change, and the call does nothing.
  if (spriteRenderer) spriteRenderer->SetSprite(CountArt("bonus", count));
}

void BonusMovesTextEffectView::Build() {
  // Starts at scale 0, so the text stays unseen until its clip plays.
  textSprite = kit::Picture(*this, CountArt("bonus_text", 3),
                            {.width = kTextWidth * _tileSize.x, .scale = 0});
  // Full size at 0.3 seconds, held to 0.95, then a last swell while it fades; the rise of half a
  // tile starts once it is full size.
  MakeAnimator().Define(
      kBonusMovesTextAppear,
      Clip(kTextSeconds)
          .Scale(
              *textSprite,
              {{0, 0}, {0.3f, 1, Ease::OutBack}, {kTextSeconds - 0.25f, 1}, {kTextSeconds, 1.15f}})
          .Y(*textSprite, {{0.3f, 0}, {kTextSeconds, 0.5f * _tileSize.y, Ease::InQuad}})
          .Alpha(*textSprite, kit::FadeOutKeys(kTextSeconds - 0.25f, 0.25f)));
}

void BonusMovesTextEffectView::SetBonusCount(int count) {
  if (textSprite) textSprite->SetSprite(CountArt("bonus_text", count));
}

void BonusMovesFlyingEffectView::Build() {
  const float width = kTokenWidth * _tileSize.x;
  kit::Glow(*this, kit::Green.top, {.width = 1.6f * width, .alpha = 0.8f});
  _token = kit::Picture(*this, "flood/bonus_moves/bonus_3", {.width = width});
  // The clip has no position keys, so it does not carry the view to the counter. Scale and fade
  // act on the whole view, while the turn acts on the token alone.
  MakeAnimator().Define(
      kBonusMovesFlyingEffectFly,
      Clip(kFlySeconds)
          .Scale(*this, {{0, 1}, {0.2f, 1.3f, Ease::OutQuad}, {kFlySeconds, 0.4f, Ease::InQuad}})
          // It sinks into the counter rather than covering its number.
          .Alpha(*this, kit::FadeOutKeys(kFlySeconds - 0.15f, 0.15f))
          .Rotation(*_token, {{0, 0}, {kFlySeconds, kFullTurn, Ease::InOutSine}}));
}

void BonusMovesFlyingEffectView::SetBonusCount(int count) {
  if (_token) _token->SetSprite(CountArt("bonus", count));
}

}  // namespace mm::flood
