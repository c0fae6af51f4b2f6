#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace mm {
class Line;
}

namespace mm::connect_dots {

// The links of the chain, and the band that stretches from its head to the finger.
class ChainView : public Node {
 public:
  // Points are in the board's own space. With none, nothing shows.
  void Show(const std::vector<Vec2>& links, std::optional<Vec2> finger, Color color);

 private:
  void Build() override;

  Ref<Line> _band, _glow, _link, _shine;
};

}  // namespace mm::connect_dots
