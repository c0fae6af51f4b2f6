#pragma once

#include "core/settings/daily_challenge.h"
#include "engine/core/object.h"

namespace mm {

// Today's daily challenge, as the hub's facades for the screens of a level read it.
class ITodaysChallenge : public Object {
 public:
  virtual const DailyChallenge& GetCurrentDailyChallenge() const = 0;
};

}  // namespace mm
