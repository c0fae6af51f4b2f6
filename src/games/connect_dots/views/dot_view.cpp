/*
 * Draws one tile of the board and plays its named animation states. Build makes the glow, the
 * links and the body, registers the clips and then lets setSprites fill the body. After each
 * update setSprites compares the tile's type and rocket direction with the look last built, and
 * rebuilds only on a change. FallTo and DropTo pair a tween of the node's position with a state
 * that deforms the body, so the two motions don't disturb each other.
 */
#include "games/connect_dots/views/dot_view.h"

#include "engine/motion/animator.h"
#include "games/connect_dots/views/camera_view.h"
#include "games/connect_dots/views/gift_box_view.h"
#include "games/connect_dots/views/link_shape_view.h"
#include "games/connect_dots/views/pinata_view.h"
#include "games/connect_dots/views/rainbow_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {

void DotView::Build() {
  Glow = kit::Picture(*this, "connect_dots/halo", {.alpha = 0});
  _links = Add<LinkShapeView>(get_line_sprite_from_id(_dot.OwnType()));
  _body = kit::Group(*this);
  dot_animator = Make<Animator>();
  DefineMoveClips();
  DefineChainClips();
  DefineBlastClips();
  DefineLinkClips();
  // _look is still empty here, so this first call is sure to build a face.
  setSprites();
}

void DotView::PlayAnimation(const std::string& state) {
  // A state poses only what it moves, so nothing may be left over from the last one.
  _body->Place({});
  Glow->Place({.alpha = 0});
  // Has to come before Play: the new state's link poses start from the reach that Hold records.
  _links->Hold();
  dot_animator->Play(state);
}

bool DotView::IsPlaying(const std::string& state) const { return dot_animator->IsPlaying(state); }

void DotView::FallTo(Vec2 position) {
  // An earlier move that still runs would otherwise go on pulling at the same position.
  KillTweens();
  PlayAnimation("dot_fall");
  Animate(*this).MoveTo(position, kFallSeconds).SetEase(Ease::InQuad);
}

void DotView::DropTo(Vec2 position, float height) {
  KillTweens();
  SetActive(true);
  // The tile may have changed since the last look was built, so the new one is in place before the
  // drop starts.
  setSprites();
  SetPosition(position + Vec2(0, height));
  PlayAnimation("dot_drop");
  Animate(*this).MoveTo(position, kFallSeconds).SetEase(Ease::OutSine);
}

void DotView::setSprites() {
  const Look look{_dot.OwnType(), _dot.rocketDirection};
  // Without this test the children would be rebuilt after every update, and their own animations
  // would never get past the start.
  if (look == _look) return;
  _look = look;

  _body->DestroyChildren();
  // These point at children just destroyed. BuildFace sets at most one of them again, and a tile
  // with a rocket leaves all four empty.
  CameraAppearance = nullptr;
  GiftBoxAppearance = nullptr;
  PinataAppearance = nullptr;
  MulticolorAppearance = nullptr;
  Glow->SetColor(Lerp(get_color_from_id(look.type), kWhite, 0.35f));
  _links->SetLine(get_line_sprite_from_id(look.type));
  if (look.rocket) {
    BuildFirecracker(look.type, *look.rocket);
  } else {
    BuildFace(look.type);
  }
}

void DotView::BuildFace(EnumTileType type) {
  switch (type) {
    case EnumTileType::Camera:
      CameraAppearance = _body->Add<DuvireDizoCamera>();
      break;
    case EnumTileType::GiftBox:
      GiftBoxAppearance = _body->Add<GiftBoxView>();
      break;
    case EnumTileType::Pinata:
      PinataAppearance = _body->Add<PinataView>();
      break;
    case EnumTileType::Multicolor:
      MulticolorAppearance = _body->Add<RainbowView>();
      break;
    default:
      kit::Picture(*_body, get_sprite_from_id(type));
  }
}

// A multicolour firecracker wears the icon of its kind in place of the rainbow.
void DotView::BuildFirecracker(EnumTileType type, RocketDirection direction) {
  kit::Picture(*_body, get_sprite_from_id(type));
  const bool cross = direction == RocketDirection::Cross;
  // One line picture serves both straight directions: a vertical rocket turns it by 90 degrees.
  Image& tips = kit::Picture(
      *_body, cross ? "connect_dots/firecracker_cross" : "connect_dots/firecracker_line",
      {.at = {0, 2}, .rotation = direction == RocketDirection::Vertical ? 90.f : 0.f});
  kit::Pulse(tips, 0.05f, 0.7f);
  kit::Sparkles(*_body, {.width = 130, .height = 130, .scale = 0.8f});
}

}  // namespace mm::connect_dots
