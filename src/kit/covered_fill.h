#pragma once

#include "engine/draw/image.h"

namespace mm::kit {

// A fill of the node's colour over its whole rectangle that leaves out the middle of a nine-sliced
// picture drawn over it, while that picture hides what lies under it there: shown whole, unfaded
// and upright. On a software renderer filling pixels is nearly all of a frame, and the middle of a
// popup's frame is most of a dimmer's pixels.
class CoveredFill : public Node {
 public:
  explicit CoveredFill(Color color) { SetColor(color); }

  // `cover` is drawn after the fill, and its art fills its middle cell with opaque pixels.
  void LeaveOut(Image& cover) { _cover = cover; }

 private:
  void Draw(Painter& painter) override;
  // The cover's middle in the fill's space, while it hides what lies under it.
  std::optional<Rect> Hole(const Painter& painter) const;

  Ref<Image> _cover;
};

}  // namespace mm::kit
