/*
 * Defines the clips that BlockView::Play and the board and preview views start by name, so a
 * renamed clip must be renamed there too. Build calls this once, after the body and the animator
 * exist. Every clip works on the body, which lets it run while the owner moves or scales the node.
 */
#include "engine/motion/animator.h"
#include "games/column_drop/views/block_view.h"
#include "kit/motions.h"

namespace mm::column_drop {
namespace {

constexpr float kFall = BlockView::kFallSeconds;

}  // namespace

void BlockView::DefineClips() {
  Node& body = *_body;
  // Single keys at time 0 put scale, height and rotation back to rest, clearing whatever an
  // interrupted clip left behind.
  _animator->Define("vozozIdur_Block_idle", [&body] {
    return Clip().ScaleXY(body, {{0, {1, 1}}}).Y(body, {{0, 0}}).Rotation(body, {{0, 0}});
  });
  _animator->Define("vozozIdur_Block_special_idle", [&body] {
    return Clip(1.2f).Scale(body, kit::PulseKeys(0, 1.2f, 0.05f)).Loop();
  });
  // Stretched on the way down, squashed as it lands.
  _animator->Define("vozozIdur_Block_drop_start", [&body] {
    // Lasts as long as the move in BoardView::PlayFall, so the stretch ends when the block reaches
    // its cell.
    return Clip(kFall).ScaleXY(body, {{0, {0.92f, 1.1f}}, {kFall, {0.94f, 1.08f}}});
  });
  // Starts squashed and low, to read as the impact: with a side of 100 the body is 8 below its
  // rest, 5 above it at 0.1 s, and still at 0.26 s.
  _animator->Define("vozozIdur_Block_drop_end", [this, &body] {
    return Clip(0.26f)
        .ScaleXY(body, {{0, {1.14f, 0.84f}}, {0.1f, {0.96f, 1.05f}}, {0.26f, {1, 1}}})
        .Y(body, {{0, -_side * 0.08f}, {0.1f, _side * 0.05f}, {0.26f, 0}});
  });
  _animator->Define("vozozIdur_Block_drop", [&body] {
    return Clip(0.3f).ScaleXY(body, {{0, {0.9f, 1.12f}}, {0.25f, {1.1f, 0.9f}}, {0.3f, {1, 1}}});
  });
  _animator->Define("vozozIdur_Block_bounce", [this, &body] {
    return Clip(0.3f)
        .ScaleXY(body, {{0, {1, 1}}, {0.08f, {1.1f, 0.88f}}, {0.3f, {1, 1}}})
        .Y(body, {{0, 0}, {0.08f, -_side * 0.06f}, {0.3f, 0}});
  });
  _animator->Define("vozozIdur_Block_obstacle_divide", [&body] {
    return Clip(0.4f)
        .Scale(body, {{0, 1}, {0.12f, 1.15f}, {0.4f, 1}})
        .Rotation(body, kit::ShakeKeys(0, 0.4f, 8));
  });
  _animator->Define("vozozIdur_Block_switch", [&body] {
    // The full turn ends upright at 0.45 s, so the pulse that follows takes over without a jump in
    // angle.
    return Clip(0.55f)
        .Scale(body, {{0, 1}, {0.18f, 0.5f}, {0.34f, 1.35f}, {0.55f, 1}})
        .Rotation(body, {{0, 0}, {0.45f, -360}})
        .Then("vozozIdur_Block_special_idle");
  });
  _animator->Define("vozozIdur_Block_change", [&body] {
    return Clip(0.35f).Scale(body, {{0, 1}, {0.12f, 0.6f}, {0.35f, 1}});
  });
  _animator->Define("vozozIdur_Block_Joker_Transform", [&body] {
    return Clip(1.4f)
        .Scale(body, {{0, 1}, {0.3f, 1.4f}, {0.4f, 0.7f}, {0.6f, 1.2f}, {1.4f, 1}})
        .Rotation(body, {{0, 0}, {0.4f, 20}, {0.6f, -10}, {1.4f, 0}})
        .Then("vozozIdur_Block_special_idle");
  });
  _animator->Define("vozozIdur_Block_Undo_Reverse", [&body] {
    return Clip(0.3f).Rotation(body, {{0, 0}, {0.3f, 360}}).Scale(body, kit::PopKeys(0, 0.3f));
  });
}

}  // namespace mm::column_drop
