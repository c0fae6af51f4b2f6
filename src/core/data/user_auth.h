#pragma once

#include "engine/core/object.h"

namespace mm {

// Asks the backend whether this device's session token is barred. If it is, the app deletes its
// stored state and quits.
class UserAuth : public Object {
 public:
  Task<> CheckBlackList();
};

}  // namespace mm
