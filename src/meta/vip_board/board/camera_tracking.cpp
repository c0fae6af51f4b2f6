/*
 * Moves the camera toward a tracked node at a limited speed and keeps its horizontal position
 * where the floor fills the screen's width. OnStart makes the ball the target and jumps to it;
 * Update then closes the gap frame by frame, and both pass the shared _position on through Apply.
 */
#include "meta/vip_board/board/camera_tracking.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/scene/camera.h"
#include "engine/scene/display.h"

namespace mm {
namespace {

// The ball stands below the middle of the screen, since the ring reaches farther up than down.
constexpr Vec2 kBallOnScreen{0, -200};

}  // namespace

void CameraTracking::OnStart() {
  TrackDest = DiscoBall;
  _camera->SetOrthographicSize(ZoomSize);
  Snap();
}

void CameraTracking::Snap() {
  _position = TrackDest ? Target() : OriginalCamPos;
  _position.x = ClampedX(_position.x);
  Apply();
}

void CameraTracking::Update() {
  if (!isFocused || !TrackDest) {
    _position = OriginalCamPos;
  } else {
    const Vec2 target = Target();
    const Vec2 way = target - _position;
    const float step = TrackingSpeed * Time().delta;
    const float distance = glm::length(way);
    // A distance of zero takes the first branch, so nothing is divided by zero.
    _position = distance <= step ? target : _position + way * (step / distance);
    _position.x = ClampedX(_position.x);
  }
  Apply();
}

Vec2 CameraTracking::Target() const { return _camera->ToLocal(TrackDest->GlobalPosition()); }

float CameraTracking::ClampedX(float x) const {
  const float halfWidth = Display().CanvasSize().x / 2 / _camera->Zoom();
  const float low = _floor.min.x + halfWidth;
  const float high = _floor.max.x - halfWidth;
  // With a floor narrower than the view the bounds cross, which std::clamp does not allow.
  if (low > high) return _floor.Center().x;
  return std::clamp(x, low, high);
}

void CameraTracking::Apply() { _camera->LookAt(_position, kBallOnScreen); }

}  // namespace mm
