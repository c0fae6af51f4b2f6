/*
 * Holds no state of its own: the zoom is the node's unit scale, and the view moves by shifting the
 * node's global position.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/scene/display.h"

namespace mm {

Camera::Camera(float canvasUnitsPerWorldUnit) { SetZoom(canvasUnitsPerWorldUnit); }

void Camera::SetOrthographicSize(float halfHeight) {
  SetZoom(Display().CanvasSize().y / (2 * halfHeight));
}

void Camera::LookAt(Vec2 worldPoint, Vec2 canvasPoint) {
  SetGlobalPosition(GlobalPosition() + canvasPoint - ToGlobal(worldPoint));
}

void Camera::Frame(const Rect& world, const Rect& canvas) {
  const Vec2 zoom = canvas.Size() / world.Size();
  SetZoom(std::min(zoom.x, zoom.y));
  // Follows the zoom, because the shift is measured at the current scale.
  LookAt(world.Center(), canvas.Center());
}

}  // namespace mm
