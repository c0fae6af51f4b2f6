#include "home/screen/home_lock_release.h"

#include "home/screen/home_manager.h"

namespace mm {

HomeLockRelease::HomeLockRelease(const Object& context, std::string actionName)
    : _home(context.Find<HomeManager>()), _actionName(std::move(actionName)) {}

// A home that is going itself, as the app closes, has nothing left to let go.
HomeLockRelease::~HomeLockRelease() {
  if (_home.IsAlive()) _home->ManualUnlockOutsideTurn(_actionName);
}

}  // namespace mm
