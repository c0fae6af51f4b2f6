#pragma once

#include "engine/core/event.h"

namespace mm {

// What a lost level hears of the shop that it opens over itself.
struct ShopWatch {
  // The shop is up, over the fail banner.
  Callback<> opened;
  // A purchase has begun to fly into the balances.
  Callback<> purchaseFlying;
  Callback<> closed;
};

// The shop that a lost level opens when the player lacks the cash to play on. The app provides
// it, so that the fail screens know none of the shop's own screens.
class LevelShop {
 public:
  virtual ~LevelShop() = default;

  virtual void Open(ShopWatch watch) = 0;
};

}  // namespace mm
