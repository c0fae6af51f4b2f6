#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/event_records.h"

namespace mm {

// The undelivered events, oldest first. The queue is stored whole after each addition and has no
// limit, so each event keeps its JSON text: long offline play would otherwise stall the frame.
class EventQueue {
 public:
  bool IsEmpty() const { return _entries.empty(); }
  // The events that a send carries are named by id: a copy of each would copy the stored
  // preferences that the first event of a session carries.
  std::vector<std::string> Ids() const;
  std::optional<std::string> OldestIdOf(int key) const;
  std::string ToJsonArray() const;
  // The array of the queued events of these ids, in their order, from the text kept for each: the
  // first event of a session carries the stored preferences, and writing it again took a
  // millisecond.
  NestedJsonText ToJsonArray(const std::vector<std::string>& ids) const;

  void Add(Events event);
  // By id rather than by count, since the queue may have been emptied while they travelled.
  void Remove(const std::vector<std::string>& delivered);
  void Clear() { _entries.clear(); }

  void MarkOffline();
  void AssignTo(const Userdata& account);

 private:
  struct Entry {
    Events event;
    // With its escaped form, which a request carries; none once the event has changed, until it
    // is next stored or sent. The events that a send carried are let go of once it is answered,
    // so the session's first event, with the stored preferences, was written again for nothing
    // when its answer brought the account.
    mutable std::optional<NestedJsonText> json;

    const NestedJsonText& Json() const;
  };

  std::vector<Entry> _entries;
};

}  // namespace mm
