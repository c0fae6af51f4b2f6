/*
 * Draws a key with a glow and defines its clips for resting, lifting off, flying and landing. The
 * clips are meant to follow one another: the start clip ends at the lifted scale, where the fly
 * and finish clips begin, so a change of kLifted keeps them joined. The fly clip spins the key in
 * place, and the path over the board comes from whoever moves the view.
 */
#include "games/flood/keys_and_locks/views/key_effect_view.h"

#include "engine/draw/image.h"
#include "games/flood/board/sorting_order.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr float kKeyWidth = 1.2f;
constexpr float kGlowWidth = 1.3f;
constexpr float kIdleSeconds = 2.4f;
constexpr float kStartSeconds = 0.35f;
constexpr float kFlySeconds = 0.4f;
constexpr float kFinishSeconds = 0.3f;
constexpr float kLifted = 1.3f;

}  // namespace

void KeyEffectView::Build() {
  // Invisible until the start clip fades it in.
  _glow = kit::Glow(*this, kit::Gold.top, {.width = kGlowWidth * _tileSize.x, .alpha = 0});
  _key = kit::Picture(*this, "flood/keys_and_locks/key", {.width = kKeyWidth * _tileSize.x});
  const float bob = 0.05f * _tileSize.y;
  Animator& animator = MakeAnimator();
  // The key rises by a twentieth of the tile height until 1.2 s and is back at 2.4 s, where the
  // loop starts over without a jump. The shake fills the last 0.6 s, from 1.8 s on.
  animator.Define(kIdle, Clip(kIdleSeconds)
                             .Y(*_key, {{0, 0},
                                        {kIdleSeconds / 2, bob, Ease::InOutSine},
                                        {kIdleSeconds, 0, Ease::InOutSine}})
                             .Rotation(*_key, kit::ShakeKeys(kIdleSeconds - 0.6f, 0.6f, 8))
                             .Loop());
  // Grows past its goal, to 1.45 at 0.2 s, and settles at 1.3.
  animator.Define(kStart, Clip(kStartSeconds)
                              .Scale(*_key, {{0, 1},
                                             {0.2f, kLifted + 0.15f, Ease::OutQuad},
                                             {kStartSeconds, kLifted, Ease::InOutSine}})
                              .Alpha(*_glow, kit::FadeInKeys(0, 0.2f))
                              .Rotation(*_key, kit::ShakeKeys(0, kStartSeconds, 14)));
  // A full turn at an even pace ends where it began, so the loop shows no seam. The single scale
  // key holds the lifted size.
  animator.Define(kFly, Clip(kFlySeconds)
                            .Rotation(*_key, {{0, 0}, {kFlySeconds, -kFullTurn, Ease::Linear}})
                            .Scale(*_key, {{0, kLifted}})
                            .Loop());
  // Turns a quarter as in a keyhole while it shrinks to 0.2, not to nothing; the view has to be
  // removed after the clip.
  animator.Define(kFinish, Clip(kFinishSeconds)
                               .Rotation(*_key, {{0, 0}, {0.15f, 90, Ease::OutBack}})
                               .Scale(*_key, {{0, kLifted}, {kFinishSeconds, 0.2f, Ease::InBack}})
                               .Alpha(*_glow, kit::FadeOutKeys(0, kFinishSeconds)));
  SetSorting(SortingLayer::Default, SortingOrder::EffectorUniqueSortingOrderMin);
}

}  // namespace mm::flood
