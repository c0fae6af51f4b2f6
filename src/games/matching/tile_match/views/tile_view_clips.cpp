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

// A board has many tiles and each plays few of its states, so a state's clip is made when the tile
// first plays it. None for a state that the tile does not have.
std::optional<Clip> ZedorOraru_TileScript::ClipFor(const std::string& state) {
  Node& body = *_body;
  if (state == "matchTile_idle") return Clip().Scale(body, {{0, 1}}).Rotation(body, {{0, 0}});
  // Pressed in, then lifted off the board.
  if (state == "matchTile_push") {
    return Clip(kPushSeconds)
        .Scale(body, {{0, 1}, {0.07f, 0.86f}, {kPushSeconds, 1.1f, Ease::OutBack}});
  }
  // Squashed into the slot.
  if (state == "matchTile_drop") {
    return Clip(0.28f).ScaleXY(
        body,
        {{0, {1.12f, 0.86f}}, {0.1f, {0.94f, 1.07f}}, {0.2f, {1.02f, 0.98f}}, {0.28f, {1, 1}}});
  }
  // The glass holds: a shake of the head.
  // The glass states play only once the tile has glass, and so its holder.
  if (state == "matchTile_glassBlocked") {
    return Clip(0.3f)
        .Rotation(body, kit::ShakeKeys(0, 0.3f, 7))
        .Scale(*_glassHolder, {{0, 1}, {0.1f, 1.08f}, {0.3f, 1}});
  }
  if (state == "matchTile_glassBroken") {
    return Clip(0.35f)
        .Scale(body, kit::PulseKeys(0, 0.35f, 0.12f))
        .Alpha(*_glassHolder, {{0, 0.3f}, {0.35f, 1}});
  }
  // Swells, bursts and is gone.
  if (state == "matchTile_collect") {
    return Clip(kCollectSeconds)
        .Scale(
            body,
            {{0, 1}, {0.12f, 1.28f, Ease::OutQuad}, {0.32f, 0, Ease::InBack}, {kCollectSeconds, 0}})
        .Alpha(*shadowRenderer, kit::FadeOutKeys(0, 0.15f))
        .At(0.25f, [this] {
          kit::Burst(*Parent(), GlobalPosition(), ParticleColor(tileIndex), 110 * GlobalScale().x);
        });
  }
  return std::nullopt;
}

}  // namespace mm::tile_match
