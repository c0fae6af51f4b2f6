/*
 * Touch counts as locked while `_lock` is held, and either the delay task or `EnableTouch`
 * releases it.
 */
#include "games/block_placement/template/input_manager.h"

#include "engine/core/object.h"

namespace mm::block_placement::Orvane {

bool InputManager::canInput(float delay, bool disableOnAvailable) {
  const bool available = isTouchAvailable();
  if (available && disableOnAvailable) DisableTouchForDelay(delay);
  return available;
}

void InputManager::DisableTouchForDelay(float delay) {
  if (!_lock.IsHeld()) _lock = _holds.Take();
  // Stopping the old timer first lets the newest delay decide when touch returns, even a shorter
  // one.
  _unlock.Stop();
  _unlock = _owner.After(delay, [this] { _lock.Release(); });
}

void InputManager::EnableTouch() {
  _unlock.Stop();
  _lock.Release();
}

}  // namespace mm::block_placement::Orvane
