#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "kit/kit.h"

namespace mm::tile_match {
namespace {

constexpr float kPushSeconds = ZedorOraru_TileScript::kTileSpeed;
constexpr float kCollectSeconds = 5 * ZedorOraru_TileScript::kTileSpeed;

}  // namespace

// A board has many tiles and each plays few states, so the clips are made on demand.
void ZedorOraru_TileScript::DefineClips() {
  Node& body = *_body;
  tileAnimator->Define("matchTile_idle",
                       [&body] { return Clip().Scale(body, {{0, 1}}).Rotation(body, {{0, 0}}); });
  // Pressed in, then lifted off the board.
  tileAnimator->Define("matchTile_push", [&body] {
    return Clip(kPushSeconds)
        .Scale(body, {{0, 1}, {0.07f, 0.86f}, {kPushSeconds, 1.1f, Ease::OutBack}});
  });
  // Squashed into the slot.
  tileAnimator->Define("matchTile_drop", [&body] {
    return Clip(0.28f).ScaleXY(
        body,
        {{0, {1.12f, 0.86f}}, {0.1f, {0.94f, 1.07f}}, {0.2f, {1.02f, 0.98f}}, {0.28f, {1, 1}}});
  });
  // The glass holds: a shake of the head.
  // The glass states play only once the tile has glass, and so its holder.
  tileAnimator->Define("matchTile_glassBlocked", [this, &body] {
    return Clip(0.3f)
        .Rotation(body, kit::ShakeKeys(0, 0.3f, 7))
        .Scale(*_glassHolder, {{0, 1}, {0.1f, 1.08f}, {0.3f, 1}});
  });
  tileAnimator->Define("matchTile_glassBroken", [this, &body] {
    return Clip(0.35f)
        .Scale(body, kit::PulseKeys(0, 0.35f, 0.12f))
        .Alpha(*_glassHolder, {{0, 0.3f}, {0.35f, 1}});
  });
  // Swells, bursts and is gone.
  tileAnimator->Define("matchTile_collect", [this, &body] {
    return Clip(kCollectSeconds)
        .Scale(
            body,
            {{0, 1}, {0.12f, 1.28f, Ease::OutQuad}, {0.32f, 0, Ease::InBack}, {kCollectSeconds, 0}})
        .Alpha(*shadowRenderer, kit::FadeOutKeys(0, 0.15f))
        .At(0.25f, [this] {
          kit::Burst(*Parent(), GlobalPosition(), ParticleColor(tileIndex), 110 * GlobalScale().x);
        });
  });
}

}  // namespace mm::tile_match
