#pragma once

#include "home/main_scene/tab_screen.h"

namespace mm {

// The shop tab; so far it only announces itself.
class ShopManager : public TabScreen {
 public:
  ShopManager() : TabScreen("Shop", "We are stocking the shelves with cash, cards and boosters.") {}

  void ScrollUp() {}

 private:
  void BuildIllustration(Node& stage) override;
};

}  // namespace mm
