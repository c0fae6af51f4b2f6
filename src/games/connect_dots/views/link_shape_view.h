#pragma once

#include <array>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "games/connect_dots/rules/link_shapes.h"

namespace mm {
class Image;
}

namespace mm::connect_dots {

// The links that a dot holds: one segment toward each side that its shape names. A segment reaches
// from the middle of the dot to the rim of its neighbour, so that whichever of the two is drawn
// first, the link passes under both dots.
class LinkShapeView : public Node {
 public:
  // `line` is the line picture of the dot's colour.
  explicit LinkShapeView(Sprite line) : _line(std::move(line)) {}

  void SetLine(const Sprite& line);
  // Ends the last state's move at once, so that a state that shows no links leaves them whole, and
  // remembers where each segment stands for the next state to move from.
  void Hold();
  // Moves the segment `progress` of the way from where it was held: out to the neighbour when the
  // shape has a link on that side, back into the dot when not.
  void Pose(ConnectedDirectionEnum shape, LinkSide side, float progress);
  float Reach(LinkSide side) const;

 private:
  void Build() override;
  void ShowWhileLinked();

  Sprite _line;
  ConnectedDirectionEnum _shape = ConnectedDirectionEnum::Empty;
  std::array<Ref<Image>, 4> _segments;
  std::array<float, 4> _held{};
};

}  // namespace mm::connect_dots
