/*
 * Subscribes the callback to key presses under its owner, or drops it outside debug runs.
 */
#include "games/common/test_keys.h"

#include "engine/core/object.h"
#include "engine/input/input_router.h"

namespace mm {

void ListenToTestKeys(Object& owner, std::function<void(Key)> onKey) {
  if (!owner.IsDebug()) return;
  owner.Input().KeyPressed.Subscribe(owner, std::move(onKey));
}

}  // namespace mm
