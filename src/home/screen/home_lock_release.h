#pragma once

#include <string>

#include "engine/core/ref.h"

namespace mm {

class HomeManager;
class Object;

// Lets the home's input lock go when it leaves its scope, however the scope ends. A sequence that
// ends a lock is often a task of a popup, and closing the popup under it (the back key, the
// popup's timer) ends the task at its current wait: the home must not stay locked for that. A
// turn of the interactor queue that is open meanwhile keeps the lock until the queue has run dry.
class HomeLockRelease {
 public:
  HomeLockRelease(const Object& context, std::string actionName);
  ~HomeLockRelease();
  HomeLockRelease(const HomeLockRelease&) = delete;
  HomeLockRelease& operator=(const HomeLockRelease&) = delete;

 private:
  Ref<HomeManager> _home;
  std::string _actionName;
};

}  // namespace mm
