/*
 * Builds the ball's nodes and defines the clips that DiscoBallMovement starts by name. The token
 * itself stays at the tile being left while _hopper travels inside it, and _ball within that takes
 * the squash, spin and drop. Each hop ends its travel by calling OnLand, which tells listeners
 * that the next step may be handled.
 */
#include "engine/draw/image.h"
#include "kit/kit.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/disco_ball_movement.h"

namespace mm {
namespace {

using Way = BoardTileWarehouse::DirectionEnum;

constexpr float kBallSize = 150;
// The ball rests on the tile: its middle stands this far below the point it is placed at.
constexpr float kRestDrop = 0.35f;
constexpr float kHopSeconds = 0.3f;
constexpr float kDashHopSeconds = 0.16f;
constexpr float kHopHeight = 0.9f;
constexpr float kDashHopHeight = 0.35f;
constexpr float kLandSquash = 0.18f;

// Offset of one hop in world units, twice as far across as up or down.
Vec2 StepOf(Way direction) {
  switch (direction) {
    case Way::TopRight:
      return {1, 0.5f};
    case Way::TopLeft:
      return {-1, 0.5f};
    case Way::BottomLeft:
      return {-1, -0.5f};
    case Way::BottomRight:
      break;
  }
  return {1, -0.5f};
}

}  // namespace

void DiscoBallMovement::Build() {
  _hopper = kit::Group(*this, {.name = "DiscoBall"});
  Node& face = kit::Group(*_hopper, {.at = {0, -kRestDrop}});
  // Children of this node are laid out in canvas units, such as the ball's 150, and scaled down to
  // world units here.
  face.SetUnitScale(1 / kCanvasPerWorldUnit);
  // With the pivot at the bottom, a squash flattens the ball toward the tile and not toward its
  // own middle.
  _ball = kit::Group(face, {.pivot = Anchor::Bottom});
  kit::Glow(*_ball, kit::Gold.top.WithAlpha(0.6f),
            {.at = {0, kBallSize / 2}, .width = kBallSize * 1.8f});
  kit::Picture(*_ball, "icons/disco_ball", {.at = {0, kBallSize / 2}, .width = kBallSize});
  kit::Sparkles(*_ball,
                {.at = {0, kBallSize / 2}, .width = kBallSize * 1.4f, .height = kBallSize * 1.4f});
  _animator = Make<Animator>();
  DefineClips();
}

// A hop carries the ball from the tile that it leaves to the next one, in an arc.
Clip DiscoBallMovement::HopClip(Vec2 step, bool isDash, bool isLanding) {
  const float length = isDash ? kDashHopSeconds : kHopSeconds;
  const float height = isDash ? kDashHopHeight : kHopHeight;
  Clip clip(length + (isLanding ? 0.2f : 0));
  // The arc term peaks at t = 0.5, where 4 * 0.5 * 0.5 = 1. A normal hop with step (1, 0.5) is
  // then at (0.5, 0.25 + 0.9). At t = 0 the offset is zero, so a new hop starts from the token's
  // own position.
  clip.Value([this, step, height](
                 float t) { _hopper->SetPosition(step * t + Vec2{0, height * 4 * t * (1 - t)}); },
             {{0, 0}, {length, 1, Ease::Linear}});
  if (isLanding) {
    clip.ScaleXY(*_ball, {{length, {1, 1}},
                          {length + 0.06f, {1 + kLandSquash, 1 - kLandSquash}},
                          {length + 0.2f, {1, 1}}});
  }
  // Called when the travel ends, at 0.3 or 0.16 seconds; a landing squash still runs for 0.2
  // seconds after it.
  return clip.At(length, [this] { OnLand(); });
}

void DiscoBallMovement::DefineClips() {
  for (const Way direction : {Way::TopLeft, Way::TopRight, Way::BottomLeft, Way::BottomRight}) {
    const std::string name(BoardTileWarehouse::DirectionName(direction));
    const Vec2 step = StepOf(direction);
    // Four clips for each direction: normal or dash, passing or landing. Move puts the same names
    // together.
    _animator->Define("Trigger_" + name, HopClip(step, false, false));
    _animator->Define("Trigger_" + name + "_Land", HopClip(step, false, true));
    _animator->Define("Dash-" + name, HopClip(step, true, false));
    _animator->Define("Dash-" + name + "Land", HopClip(step, true, true));
  }
  // Lasts as long as the kChargeMs that PlayChargeAnimation waits, so change both together.
  _animator->Define("discoball_charge",
                    Clip(0.5f)
                        .ScaleXY(*_ball, {{0, {1, 1}}, {0.3f, {1.25f, 0.75f}}, {0.5f, {1, 1}}})
                        .Rotation(*_ball, kit::ShakeKeys(0, 0.4f, 10)));
  _animator->Define("ApearAnimation", Clip(0.8f)
                                          .Scale(*_ball, kit::PopKeys(0.1f, 0.6f))
                                          .Y(*_ball, {{0, 400}, {0.45f, 0, Ease::OutBounce}}));
}

}  // namespace mm
