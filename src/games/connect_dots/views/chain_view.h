#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace mm {
class Line;
}

namespace mm::connect_dots {

// The band that stretches from the chain's head to the finger. The links between the chain's dots
// are the dots' own.
class ChainView : public Node {
 public:
  // Points are in the board's own space. Without both, nothing shows.
  void Show(std::optional<Vec2> head, std::optional<Vec2> finger, Color color);

 private:
  void Build() override;

  Ref<Line> _glow, _edge, _band, _shine;
};

}  // namespace mm::connect_dots
