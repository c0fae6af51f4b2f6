/*
 * Shows one tile and plays its animations. The node itself marks the tile's place, while the body
 * inside it carries the face and rocket and takes the scaling, sliding and fading. Build makes the
 * pictures and defines the animator's clips, so it must run before the other methods. The idle
 * pulse has a delayed start, and cancelIdle ends both the wait and the pulse.
 */
#include "games/merge_shooter/views/tile_view.h"

#include <cmath>

#include "games/merge_shooter/views/tile_art.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

constexpr float kGrowAmount = 0.22f;
// Below this share of its size, a tile grows back gently when its pulse stops.
constexpr float kIdleRegrowBelow = 0.8f;
constexpr float kIdleRegrowSeconds = 0.3f;
// With a face of 150 and a cell of 168, the rocket is 135 wide, the join 120 by 252, the flash 195
// and the side 40.5.
constexpr float kRocketSize = 0.9f * kTileSize;
constexpr float kJoinWidth = 0.8f * kTileSize;
constexpr float kJoinLength = 1.5f * kCellSize;
constexpr float kFlashSize = 1.3f * kTileSize;
constexpr float kSideWidth = 0.27f * kTileSize;

}  // namespace

void VuzizUdezuzo_TileScript::Build() {
  _body = kit::Group(*this);
  _face = kit::Picture(*_body, "", {.width = kTileSize, .height = kTileSize});
  _rocket =
      kit::Picture(*_body, "", {.width = kRocketSize, .height = kRocketSize, .active = false});
  // The effects are siblings of the body, so they stay visible while it shrinks and fades.
  _join = kit::Picture(*this, "merge_shooter/merge_join",
                       {.width = kJoinWidth, .height = kJoinLength, .active = false});
  _flash = kit::Picture(*this, "merge_shooter/merge_flash",
                        {.width = kFlashSize, .height = kFlashSize, .active = false});
  _side = kit::Picture(*this, "merge_shooter/tile_side",
                       {.width = kSideWidth, .height = kTileSize, .active = false});
  animator = Make<Animator>();
  DefineSlideClips();
  DefineDoublingClips();
  DefineIdleClip();
}

void VuzizUdezuzo_TileScript::setCurrentNum(int number, enum TileType type) {
  _number = number;
  _type = type;
  _face->SetSprite(FaceOf(number, type));
  const bool isRocket = type >= TileType::RocketHorizontal;
  _rocket->SetActive(isRocket);
  if (isRocket) {
    _rocket->SetSprite(RocketPictureOf(type));
    kit::Pulse(*_rocket, 0.08f, 0.9f);
  }
}

// Only the picture changes; number and type stay, so the next setCurrentNum opens the camera
// again.
void VuzizUdezuzo_TileScript::ShutCamera() {
  _face->SetSprite("merge_shooter/tile_camera_shut");
  kit::Bump(*_body);
}

void VuzizUdezuzo_TileScript::PlayGrow() {
  _body->KillTweens();
  _body->SetScale(1);
  kit::Bump(*_body, kGrowAmount);
}

void VuzizUdezuzo_TileScript::PlayRefused() { kit::Shake(*_body); }

void VuzizUdezuzo_TileScript::animateIdle(float customTime) {
  const bool shrunken = _body->Scale().x < kIdleRegrowBelow;
  cancelIdle();
  // A tile still shrunken from an earlier pulse first grows back, and rests a step.
  Sequence start = NewSequence();
  if (shrunken) {
    start.Append(Animate(*_body).ScaleTo(1, kIdleRegrowSeconds)).AppendInterval(customTime);
  }
  // The clip's steps last one second, so a customTime of 2 plays at half speed with steps of two
  // seconds. It must not be zero.
  start.AppendCallback([this, customTime] { playAnimation(kIdleState, 1 / customTime); });
  // Kept so that cancelIdle can stop a pulse that has not begun yet.
  _idleStart = start;
}

void VuzizUdezuzo_TileScript::cancelIdle(bool forceful) {
  _idleStart.Kill();
  // Other clips, such as a slide, are not stopped here.
  if (animator->IsPlaying(kIdleState)) animator->Stop();
  _body->KillTweens();
  _body->SetAlpha(1);
  // A body at 0.7 grows back over 0.3 s, while one at 0.85 jumps to full size.
  if (!forceful && _body->Scale().x < kIdleRegrowBelow) {
    Animate(*_body).ScaleTo(1, kIdleRegrowSeconds);
  } else {
    _body->SetScale(1);
  }
}

void VuzizUdezuzo_TileScript::destroyTile(Color burstColor) {
  // The burst belongs to the parent, because the tile is destroyed right after.
  if (Node* parent = Parent()) kit::Burst(*parent, GlobalPosition(), burstColor, 0.6f * kCellSize);
  Destroy();
}

}  // namespace mm::merge_shooter
