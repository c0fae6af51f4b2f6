/*
 * Runs the cameras' photos from the flash to the goal counter. A collection or a blast starts a
 * flash, the frame flies to the goal, and only then is the photo counted and the win checked. A
 * shared count of pending hits covers delays and flights alike.
 */
#include "games/connect_dots/specials/cameras.h"

#include "games/connect_dots/rules/hits/fixture_hits.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/views/camera_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "hosting/hud/goal_tile.h"

namespace mm::connect_dots {
namespace {

constexpr float kTouchLossDelay = 3;

}  // namespace

void Cameras::FlashFor(const Selection& selection) {
  if (shutCamera) return;
  for (const CameraFlash& flash : FindCameraFlashes(_level.board, selection)) {
    if (flash.touched) isCameraInprocess = true;
    // A camera that was touched but not crossed also sets the 3 seconds of extra waiting before a
    // loss.
    if (flash.touched && !flash.crossed) cameraDelay = kTouchLossDelay;
    Flash(flash.camera, flash.photos);
  }
}

Task<> Cameras::CameraHit1(Dot* camera, float delay) {
  ++_pendingHits;
  co_await WaitSeconds(delay);
  _level.Haptic(HAPTIC_TYPE::HEAVY);
  // Flash adds its own pending hit before the line below gives back the one held for the delay, so
  // ArePhotosPending does not turn false in between.
  Flash(camera, 1);
  --_pendingHits;
}

Task<> Cameras::Flash(Dot* camera, int photos) {
  ++_pendingHits;
  _level.soundManager->PlayPhotoSFX(photos);
  const Ref<HUDGoalTile> goal = _level.topBar->GoalTile(EnumTileType::Camera);
  co_await ViewOf(*camera).CameraAppearance->AnimateFrameToGoal(photos, goal);
  _level.soundManager->PlayPhotoHitSFX();
  DecreaseFromCamera(photos);
  if (goal) goal->PlayHit();
  --_pendingHits;
}

void Cameras::DecreaseFromCamera(int photos) {
  _level.set_dots_collected_goals({{EnumTileType::Camera, photos}});
  _level.CheckForWin();
}

void Cameras::ShutWhenDone() {
  if (RemainingOf(_level.goalsRemaining, EnumTileType::Camera) > 0) return;
  // From here on FlashFor returns at once.
  shutCamera = true;
  for (const Dot* camera : _level.board.CameraList) {
    ViewOf(*camera).CameraAppearance->ShutCamera();
  }
}

void Cameras::SyncCameraAnimation() {
  for (const Dot* camera : _level.board.CameraList) {
    ViewOf(*camera).CameraAppearance->Resync();
  }
}

}  // namespace mm::connect_dots
