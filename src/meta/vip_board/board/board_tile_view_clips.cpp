/*
 * Defines the clips that BoardTileView triggers by name, so a name changed here must change there
 * too. Hit clips press the whole face, leaving the tile's own position untouched, then fall back
 * to an idle clip. Spawn clips bring back the icons that the cash and milestone hits shrink away.
 */
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "kit/kit.h"
#include "meta/vip_board/board/board_tile_view.h"

namespace mm {
namespace {

// Canvas units on the scaled face: 14 down is about 0.12 of a world unit.
constexpr float kPress = -14;
constexpr float kAmountRise = 120;

// The tile sinks under the ball and springs back.
Clip::Keys<float> PressKeys(float start = 0) {
  // From a start of 0 the face is 14 down at 0.06 s, overshoots to 4 up at 0.2 s and rests at 0.3
  // s.
  return {{start, 0}, {start + 0.06f, kPress}, {start + 0.2f, 4}, {start + 0.3f, 0}};
}

}  // namespace

void BoardTileView::DefineClips() {
  Image& tile = *_spriteRenderer;
  Image& icon = *_icon;
  // Its single white key clears any tint left by another clip.
  _tileAnimator->Define("Tile_glowless", Clip().Tint(tile, {{0, kWhite}}));
  // Swings between 44, where Build places the icon, and 58; equal first and last keys keep the
  // loop from jumping.
  _tileAnimator->Define("cash_idle", Clip(1.6f).Y(icon, {{0, 44}, {0.8f, 58}, {1.6f, 44}}).Loop());
  _tileAnimator->Define("card_special_idle",
                        Clip(2).Rotation(icon, {{0, -6}, {1, 6}, {2, -6}}).Loop());
  _tileAnimator->Define("hit", Clip(0.3f).Y(*_face, PressKeys()).Then("Tile_glowless"));
  _tileAnimator->Define("leave_tile", Clip(0.2f).Scale(tile, kit::PulseKeys(0, 0.2f, 0.05f)));
  _tileAnimator->Define("hit_card", Clip(0.5f)
                                        .Y(*_face, PressKeys())
                                        .Scale(icon, {{0, 1}, {0.15f, 1.5f}, {0.5f, 1}})
                                        .Tint(tile, {{0, kit::Gold.top}, {0.5f, kWhite}})
                                        .Then("Tile_glowless"));
  // The label must hold its text by now, as the rise starts at time 0.
  _tileAnimator->Define("hit_money", Clip(1)
                                         .Y(*_face, PressKeys())
                                         .At(0, [this] { _amountAnimator->Play("rise_cash"); })
                                         .Scale(icon, kit::ShrinkKeys(0, 0.2f))
                                         .Then("cash_idle"));
  // The icon swells, then is gone at 0.4 s, the moment the leaderboard's player reacts. The idle
  // clip that follows keys only rotation; the scale is brought back by spawn_cardSpecial.
  _tileAnimator->Define("hit_cardSpecial",
                        Clip(1)
                            .Y(*_face, PressKeys())
                            .At(0, [this] { _amountAnimator->Play("rise_cards"); })
                            .Scale(icon, {{0, 1}, {0.2f, 1.4f}, {0.4f, 0}})
                            .At(0.4f, [this] { InvokeLeaderboardPlayerHitAnimation(); })
                            .Then("card_special_idle"));
  _tileAnimator->Define("spawn", Clip(0.5f)
                                     .Scale(icon, kit::PopKeys(0.1f, 0.4f))
                                     .At(0.1f, [this] { PlayCashSpawn(); })
                                     .Then("cash_idle"));
  _tileAnimator->Define("spawn_cardSpecial",
                        Clip(0.5f).Scale(icon, kit::PopKeys(0.1f, 0.4f)).Then("card_special_idle"));
  DefineAmountClips();
}

// The amount rises on an animator of its own, so that the ball moving on, which sets the tile's
// next state, does not leave it hanging over the tile.
void BoardTileView::DefineAmountClips() {
  const Clip::Keys<float> floatUp{{0, 100}, {0.9f, 100 + kAmountRise, Ease::OutQuad}};
  // Rises from 100 to 220 in 0.9 s and fades from 0.6 s on. It is switched off at 0.98 s, just
  // inside the clip's one second.
  const auto rise = [&](Text& amount) {
    return Clip(1)
        .Active(amount, 0, true)
        .Y(amount, floatUp)
        .Alpha(amount, {{0.6f, 1}, {1, 0}})
        .Active(amount, 0.98f, false);
  };
  _amountAnimator->Define("rise_cash", rise(*_cashAmount)).Define("rise_cards", rise(*_cardAmount));
}

}  // namespace mm
