#pragma once

#include "hosting/fail/level_shop.h"

namespace mm {

class Node;

// Opens the shop's popup over a lost level, and passes on when it buys and when it closes.
class ShopOverLevel : public LevelShop {
 public:
  explicit ShopOverLevel(Node& stage) : _stage(stage) {}

  void Open(ShopWatch watch) override;

 private:
  void Watch(const ShopWatch& watch);

  Node& _stage;
};

}  // namespace mm
