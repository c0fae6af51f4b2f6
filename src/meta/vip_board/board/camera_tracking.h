#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace mm {

class Camera;
class Node;

// Keeps the board's camera on the disco ball, without showing past the sides of the floor.
class CameraTracking : public Object {
 public:
  explicit CameraTracking(Camera& camera) : _camera(camera) {}

  void SetFloor(const Rect& floor) { _floor = floor; }

  // World units a second.
  float TrackingSpeed = 9;
  // Half the screen's height, in world units.
  float ZoomSize = 8;
  Ref<Node> TrackDest;
  bool isFocused = true;
  Vec2 OriginalCamPos{0};
  Ref<Node> DiscoBall;

  // Stands the camera over the ball at once.
  void Snap();
  Vec2 Position() const { return _position; }

 private:
  void OnStart() override;
  void Update() override;
  Vec2 Target() const;
  // The horizontal position nearest to `x` at which both sides of the screen show floor.
  float ClampedX(float x) const;
  void Apply();

  Ref<Camera> _camera;
  Rect _floor;
  Vec2 _position{0};
};

}  // namespace mm
