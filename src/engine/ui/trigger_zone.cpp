/*
 * Compares each watched node's place with the answer kept from the last check, and raises an event
 * where the two differ. A node starts out as outside, so one that is already in the zone when
 * `Watch` is called raises `Entered` at the next check.
 */
#include "engine/ui/trigger_zone.h"

#include <algorithm>

namespace mm {

void TriggerZone::Watch(Node& body) {
  // A second entry for the same node would report each crossing twice.
  if (std::ranges::any_of(_watched, [&body](const Watched& w) { return w.body.Get() == &body; }))
    return;
  _watched.push_back({.body = Ref<Node>(body)});
}

bool TriggerZone::Holds(const Node& body) const {
  return std::ranges::any_of(
      _watched, [&body](const Watched& w) { return w.body.Get() == &body && w.inside; });
}

bool TriggerZone::Crosses(const Node& body) const {
  // An inactive node never crosses, so hiding one inside the zone raises `Left`.
  if (!body.IsActiveInHierarchy()) return false;
  const Rect zone = GlobalBounds();
  const Rect bounds = body.GlobalBounds();
  return zone.min.x < bounds.max.x && bounds.min.x < zone.max.x && zone.min.y < bounds.max.y &&
         bounds.min.y < zone.max.y;
}

void TriggerZone::AfterUpdate() {
  std::erase_if(_watched, [](const Watched& w) { return !w.body; });
  // A handler may watch another node, so the list is walked by index.
  for (size_t index = 0; index < _watched.size(); ++index) {
    Watched& watched = _watched[index];
    const bool inside = Crosses(*watched.body);
    if (inside == watched.inside) continue;
    // Stored before the event, so `Holds` already gives the new answer inside a handler. `watched`
    // is not used after the event, as a `Watch` call there may move the list's storage.
    watched.inside = inside;
    Node& body = *watched.body;
    if (inside) {
      Entered.Raise(body);
    } else {
      Left.Raise(body);
    }
  }
}

}  // namespace mm
