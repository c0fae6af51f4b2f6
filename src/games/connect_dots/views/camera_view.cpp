/*
 * Draws a camera tile and sends its photos to a goal. One animator moves the body and the flash:
 * the idle clip loops, the hit returns to it, and the finish belongs to a shut camera. Shutting is
 * one-way, and afterwards neither a hit nor a resync reaches the animator, though photos can still
 * be flown.
 */
#include "games/connect_dots/views/camera_view.h"

#include <algorithm>
#include <array>

#include "engine/motion/animator.h"
#include "games/common/goal_flight.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

// The wait before each photo, by the number of photos. A larger hit flies as many as this allows.
constexpr std::array kFlyingFrameDelay{0.f, 0.25f, 0.18f, 0.15f, 0.13f, 0.12f, 0.11f};
// The table is indexed by the number of photos and entry 0 stands for none, so its seven entries
// allow six.
constexpr int kMaxFrames = static_cast<int>(kFlyingFrameDelay.size()) - 1;
constexpr float kFlightSeconds = 0.42f;
constexpr float kArrivalSeconds = 0.28f;
// Photos land below and to the left of the middle of the goal's icon, in board units.
constexpr Vec2 kLandingOffset{-0.5f * kWorldUnit, -0.5f * kWorldUnit};

}  // namespace

void DuvireDizoCamera::Build() {
  _spriteRenderer = kit::Picture(*this, get_sprite_from_id(EnumTileType::Camera));
  Node& body = *_spriteRenderer;
  Image& flash = kit::Glow(*this, kWhite, {.at = {48, 32}, .width = 420, .alpha = 0});
  kit::Picture(flash, "kit/spark", {.width = 220});

  // The clips set the body's scale and the flash's alpha from time 0, so one can cut into another
  // without leaving the body squashed or the flash lit.
  _animator = Make<Animator>();
  _animator->Define("idle", Clip(4)
                                .ScaleXY(body, {{0, {1, 1}}})
                                .Alpha(flash, {{0, 0}, {0.15f, 0.8f}, {0.5f, 0}})
                                .Scale(flash, {{0, 0.25f}})
                                .Loop());
  _animator->Define(
      "hit",
      Clip(1.2f)
          .ScaleXY(body,
                   {{0, {1, 1}}, {0.08f, {1.2f, 0.82f}}, {0.2f, {0.94f, 1.14f}}, {0.4f, {1, 1}}})
          .Alpha(flash, {{0, 0}, {0.06f, 1}, {0.4f, 0}})
          .Scale(flash, {{0, 0.3f}, {0.3f, 1.2f, Ease::OutCubic}})
          .Then("idle"));
  _animator->Define(
      "finish",
      Clip(0.3f).Scale(body, {{0, 1}, {0.12f, 0.8f}, {0.3f, 0.92f}}).Alpha(flash, {{0, 0}}));
  _animator->Play("idle");
}

// The count picks one wait for all its photos: three of them leave at 0.15, 0.3 and 0.45 s. An
// amount of 10 is cut to 6, and zero or less flies none but still takes the closing pause.
Task<> DuvireDizoCamera::AnimateFrameToGoal(int amount, Ref<HUDGoalTile> goal) {
  if (_isActive) _animator->SetTrigger("hit");
  const int frames = std::clamp(amount, 0, kMaxFrames);
  for (int frame = 0; frame < frames; ++frame) {
    co_await WaitSeconds(kFlyingFrameDelay[frames]);
    // Tested after each wait, because the goal may have gone in the meantime. The timing stays the
    // same without it.
    if (goal) FlyFrame(goal);
  }
  co_await WaitSeconds(kArrivalSeconds);
}

// The goal swells once for all the photos of a flash, after the last has landed.
void DuvireDizoCamera::FlyFrame(Ref<HUDGoalTile> goal) {
  Image& photo = kit::Picture(*this, "connect_dots/photo", {.scale = 0.6f});
  photo.SetSortOrder(game_order::kFlying);
  // Two loops of half the flight each: the photo grows from 0.6 to 1.3 and is back at 0.6 as it
  // lands.
  Animate(photo).ScaleTo(1.3f, kFlightSeconds / 2).SetLoops(2, Looping::BackAndForth);
  Animate(photo).RotateBy(-40, kFlightSeconds);
  // The offset is in board units, so it follows the scale at which the board is shown.
  const Flight flight{.seconds = kFlightSeconds, .offset = kLandingOffset * GlobalScale()};
  FlyToGoal(photo, std::move(goal), flight, GoalHit::Later);
}

void DuvireDizoCamera::ShutCamera() {
  if (!_isActive) return;
  _isActive = false;
  _spriteRenderer->SetSprite("connect_dots/camera_shut");
  _animator->SetTrigger("finish");
}

// Cameras resynced together start their idle clip together and so flash in step. A shut one is
// skipped, as idling would light its flash again.
void DuvireDizoCamera::Resync() {
  if (_isActive) _animator->SetTrigger("idle");
}

}  // namespace mm::connect_dots
