#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/draw/picture_library.h"

namespace mm {

class Image;
class Node;

// Asks for the rasters of the pictures, and of the texts' characters, that a subtree would show,
// were it moved by `shift` on the canvas, without drawing anything. A page that slides in brings a
// few more of its rows into view in each frame of its motion, and every such frame waited for their
// pictures, uploaded them and batched again; asked for as the slide starts, they are made on the
// workers together and are there, or under way, when the rows come into view. The subtree's root
// may be faded out, as a page out of sight is: it is asked for as it will show, its own picture
// with the rest. The frame that asks does not wait for them, as it shows none of them; the first
// frame that draws one that is still being made, with nothing to stand in for it, waits for it as
// though it had asked.
class RastersAhead {
 public:
  static void Ask(Node& root, Vec2 shift);
  // Asks for the raster of `sprite` as `image` would draw it where it stands, for a picture that
  // it is about to take: the frame that gives it the picture then finds it made, or under way.
  static void AskAs(Image& image, const Sprite& sprite);

 private:
  // Where a node would be drawn, with what it inherits.
  struct Place {
    Transform transform;
    Rect rect;
    float alpha = 1;
    float restingScale = 1;
    // The part of the canvas that the clips over the node leave.
    Rect window;
  };

  RastersAhead(Rect canvas, float pixelsPerCanvasUnit)
      : _canvas(canvas), _pixelsPerCanvasUnit(pixelsPerCanvasUnit) {}

  // For a root that is shown in a window, which alone draws what is made ahead.
  static std::optional<RastersAhead> For(Node& root);
  Place PlaceOf(Node& root, Vec2 shift) const;
  void Visit(Node& node, const Place& parent) const;
  void AskFor(Node& node, const Place& place) const;
  float PixelsPerUnit(const Place& place) const;

  Rect _canvas;
  float _pixelsPerCanvasUnit;
};

}  // namespace mm
