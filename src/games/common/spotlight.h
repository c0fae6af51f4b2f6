#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "hosting/game_order.h"

namespace mm {

// Dim and lift: darkens the level and raises chosen pieces above the dark. Under the dark layer of
// the booster or tutorial overlay, only the lifting is needed. It never takes the pointer.
class Spotlight : public Node {
 public:
  void Dim();
  void Lift(Node& piece, int order = game_order::kLifted);
  // Puts the lifted pieces back in the order that they had, and clears the dark.
  void Clear();

 private:
  struct Lifted {
    Ref<Node> piece;
    std::optional<SortKey> ownOrder;
  };

  void Build() override;

  Ref<Node> _dark;
  std::vector<Lifted> _lifted;
};

}  // namespace mm
