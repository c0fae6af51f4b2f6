#pragma once

#include <vector>

#include "engine/draw/image.h"

namespace mm {

// Shows one picture at many places, each the node's size: the cells of a board that all wear the
// same floor. Every frame gathers and batches a node apiece, and a board's hundreds of them cost
// more than the quads themselves; as one node they cost one. A stamp is drawn in the node's own
// space and order, so it suits places that never overlap, or whose order does not matter.
class ImageStamps : public Image {
 public:
  using Image::Image;

  // Adds a stamp centred there, shown; returns its number.
  int AddStamp(Vec2 centre);
  // A hidden stamp keeps its number, for a place whose picture is drawn elsewhere for a while.
  void ShowStamp(int stamp, bool shown) { _stamps.at(stamp).shown = shown; }
  bool IsStampShown(int stamp) const { return _stamps.at(stamp).shown; }

 protected:
  void Draw(Painter& painter) override;

 private:
  struct Stamp {
    Vec2 centre;
    bool shown;
  };

  std::vector<Stamp> _stamps;
};

}  // namespace mm
