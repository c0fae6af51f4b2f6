#pragma once

#include "engine/core/object.h"

namespace mm {

// Keeps the place of the screen-recording service, which the app does not start.
class SmartlookManager : public Object {
 public:
  bool is_offline = false;
};

}  // namespace mm
