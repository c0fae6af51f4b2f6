#pragma once

#include "engine/scene/node.h"

namespace mm {

// An orthographic view of a y-up world: its children are placed and sized in world units, while
// their global positions are canvas units like everyone's. `ToGlobal` and `ToLocal` convert.
class Camera : public Node {
 public:
  explicit Camera(float canvasUnitsPerWorldUnit = 100);

  void SetZoom(float canvasUnitsPerWorldUnit) { SetUnitScale(canvasUnitsPerWorldUnit); }
  float Zoom() const { return Scale().x; }
  // Zooms so that half the screen's height shows that many world units.
  void SetOrthographicSize(float halfHeight);
  // Moves the view so that a world point lies at a point of the canvas.
  void LookAt(Vec2 worldPoint, Vec2 canvasPoint = {0, 0});
  // Zooms and moves so that a part of the world fills a part of the canvas as far as it can.
  void Frame(const Rect& world, const Rect& canvas);
};

}  // namespace mm
