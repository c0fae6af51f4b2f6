/*
 * Keeps the subscriptions behind events. Ending one only clears its slot's flag, which `Raise`
 * checks before each call; dead slots leave the list at the next `Attach`.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace mm {
namespace detail {

void SlotList::Attach(const Object& owner, std::shared_ptr<Slot> slot) {
  std::erase_if(_slots, [](const auto& old) { return !old->IsLive(); });
  slot->owner = LifetimeOf(owner);
  _slots.push_back(std::move(slot));
}

void SlotList::Unsubscribe(const Object& owner) {
  for (const auto& slot : _slots) {
    if (slot->owner == LifetimeOf(owner)) slot->connected = false;
  }
}

void SlotList::Clear() {
  // A dispatch under way goes through its own copy of the list, so emptying this one would not
  // stop it.
  for (const auto& slot : _slots)
    slot->connected = false;
  _slots.clear();
}

bool SlotList::HasSubscribers() const {
  return std::ranges::any_of(_slots, [](const auto& slot) { return slot->IsLive(); });
}

}  // namespace detail

void Subscription::Cancel() {
  if (auto slot = _slot.lock()) slot->connected = false;
}

bool Subscription::IsActive() const {
  const auto slot = _slot.lock();
  return slot && slot->IsLive();
}

}  // namespace mm
