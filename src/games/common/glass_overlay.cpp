/*
 * Shows glass over a cell and animates each change of its layer count. SetLayers clamps the count,
 * leaves when nothing changed, and has BuildPane make the child nodes and clips once, on the first
 * change. It then plays a clip, pops the pane in, or sets the resting pose directly when not
 * animating.
 */
#include "games/common/glass_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm {
namespace {

constexpr int kShardCount = 4;
constexpr float kShardSide = 0.36f;
// Where each shard flies, in sides of the pane, and how far it turns.
constexpr std::array<Vec2, kShardCount> kShardFlights{
    {{-0.6f, 0.5f}, {0.65f, 0.4f}, {-0.5f, -0.7f}, {0.55f, -0.6f}}};
// Also the rotation each shard starts at: the break clip ends at 2.5 times it, so the first goes
// from -140 to -350.
constexpr std::array<float, kShardCount> kShardTurns{-140, 160, -90, 120};

std::string PaneOf(int layers) { return fmt::format("glass/glass_{}", layers); }

}  // namespace

void GlassOverlay::Build() { SetSize(Vec2(_side)); }

// Most cells never carry glass, so the pane and its pieces are made for the first layer.
void GlassOverlay::BuildPane() {
  if (_pane) return;
  _pane = kit::Picture(*this, "glass/glass_1", {.width = _side, .height = _side, .active = false});
  _crack = kit::Picture(*this, "glass/crack", {.width = _side, .height = _side, .alpha = 0});
  _shards = kit::Group(*this);
  for (int i = 0; i < kShardCount; ++i) {
    kit::Picture(*_shards, "glass/shard",
                 {.width = _side * kShardSide, .rotation = kShardTurns[i], .active = false});
  }
  _animator = Make<Animator>();
  DefineClips();
}

void GlassOverlay::DefineClips() {
  Clip crack(kCrackSeconds);
  // SetLayers has already put the thinner sprite on, so the crack fades out over the new look.
  crack.Alpha(*_crack, {{0, 1}, {kCrackSeconds, 0}})
      .Scale(*_pane, {{0, 1}, {0.08f, 1.12f}, {kCrackSeconds, 1}})
      .Rotation(*_pane, {{0, 0}, {0.06f, -6}, {0.14f, 5}, {0.22f, -2}, {kCrackSeconds, 0}});
  _animator->Define("glass_crack", std::move(crack));

  Clip shatter(kBreakSeconds);
  shatter.Alpha(*_crack, {{0, 1}, {0.15f, 0}})
      .Scale(*_pane, {{0, 1}, {0.1f, 1.2f}, {0.25f, 0.6f}})
      .Alpha(*_pane, {{0, 1}, {0.25f, 0}})
      .Active(*_pane, 0.25f, false);
  for (int i = 0; i < kShardCount; ++i) {
    // Relies on _shards holding its children in the order BuildPane made them. With a side of 100
    // the first ends at (-60, 50).
    Node& shard = *_shards->Children()[i];
    shatter.Active(shard, 0, true)
        .Position(shard, {{0, {0, 0}}, {kBreakSeconds, kShardFlights[i] * _side, Ease::OutQuad}})
        .Rotation(shard, {{0, kShardTurns[i]}, {kBreakSeconds, kShardTurns[i] * 2.5f}})
        .Alpha(shard, {{0, 1}, {0.3f, 1}, {kBreakSeconds, 0}})
        .Active(shard, kBreakSeconds, false);
  }
  _animator->Define("glass_break", std::move(shatter));
  _animator->Define("glass_idle", Clip());
}

void GlassOverlay::SetLayers(int layers, bool animate) {
  layers = std::clamp(layers, 0, kMostLayers);
  const int before = std::exchange(_layers, layers);
  if (layers == before) return;
  BuildPane();
  // At 0 the old sprite stays, so the pane shatters with its last look. Alpha is set again because
  // the break clip leaves it at 0.
  if (layers > 0) {
    _pane->SetSprite(PaneOf(layers));
    _pane->SetActive(true);
    _pane->SetAlpha(1);
  }
  if (!animate) {
    _animator->Play("glass_idle");
    _pane->SetActive(layers > 0);
    _pane->SetScale(1);
    _pane->SetRotation(0);
    return;
  }
  if (layers == 0) {
    _animator->Play("glass_break");
  } else if (layers < before) {
    _animator->Play("glass_crack");
  } else {
    kit::PopIn(*_pane);
  }
}

}  // namespace mm
