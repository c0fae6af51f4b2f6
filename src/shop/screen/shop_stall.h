#pragma once

#include "engine/scene/node.h"

namespace mm {

// An illustration of the shop with its keeper, 880 x 800, standing on its origin.
class ShopStall : public Node {
 private:
  void Build() override;
};

}  // namespace mm
