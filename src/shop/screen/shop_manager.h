#pragma once

#include "home/main_scene/tab_screen.h"

namespace mm {

/// The shop tab; so far only its header.
class ShopManager : public TabScreen {
 public:
  ShopManager() : TabScreen("Shop", "home/tab_shop") {}

  void ScrollUp() {}
};

}  // namespace mm
