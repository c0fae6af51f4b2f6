#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/draw/draw_list.h"

namespace mm {

class Image;

// Where an opaque picture hides, in a frame, what is drawn before it: the part of the canvas, and
// the index of the item that draws the picture.
struct Cover {
  size_t item;
  Rect hidden;
};

// The pictures whose art fills the middle cell of their nine slices with opaque pixels, such as a
// popup's frame. On a software renderer filling pixels is nearly all of a frame, and what such a
// middle hides of the screen under a popup is most of that screen's pixels.
class OpaqueCovers {
 public:
  // Until the picture is destroyed.
  void Add(Image& picture);
  // Where each picture hides what lies under it among the items gathered, while it does: drawn
  // whole in its own colour, unfaded, upright and unclipped, from a raster that it has shown. In
  // the order of the items.
  void Find(const DrawList& list);
  const std::vector<Cover>& Found() const { return _found; }

 private:
  std::vector<Ref<Image>> _pictures;
  // Those of the pictures that are active, by their place in memory; kept from frame to frame so
  // that a frame allocates nothing.
  std::vector<const Node*> _shown;
  std::vector<Cover> _found;
};

}  // namespace mm
