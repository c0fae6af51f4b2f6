#pragma once

#include "core/settings/promotion.h"

namespace mm {

// What the platform mode asks of the live events above the core: whether a VIP week runs, the
// start of one, and the promotions that follow the mode. The app provides it.
class ModeLiveEvents {
 public:
  virtual ~ModeLiveEvents() = default;

  virtual bool HasVipTournament() const = 0;
  // The parties are done: a VIP week begins.
  virtual void StartNewVipAfterPartyComplete() = 0;
  virtual PromotionList GetRegularPromotions() const = 0;
  virtual void PlatformModeChanged() = 0;
};

}  // namespace mm
