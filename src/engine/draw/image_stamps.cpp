/*
 * Draws the picture once for each shown stamp, in the order they were added.
 */
#include "engine/draw/image_stamps.h"

#include "engine/draw/painter.h"

namespace mm {

int ImageStamps::AddStamp(Vec2 centre) {
  _stamps.push_back({centre, true});
  return static_cast<int>(_stamps.size()) - 1;
}

void ImageStamps::Draw(Painter& painter) {
  const Rect& rect = painter.NodeRect();
  const Vec2 middle = rect.Center();
  for (const Stamp& stamp : _stamps) {
    // A node rectangle from (0, 0) to (10, 10) and a centre of (30, 0) give (25, -5) to (35, 5).
    if (stamp.shown)
      DrawIn(painter, Rect{rect.min - middle + stamp.centre, rect.max - middle + stamp.centre});
  }
}

}  // namespace mm
