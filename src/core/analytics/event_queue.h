#pragma once

#include <string>
#include <vector>

#include "core/analytics/event_records.h"

namespace mm {

// The undelivered events, oldest first. The queue is stored whole after each addition and has no
// limit, so each event keeps its JSON text: long offline play would otherwise stall the frame.
class EventQueue {
 public:
  bool IsEmpty() const { return _entries.empty(); }
  std::vector<Events> All() const;
  std::string ToJsonArray() const;
  // The array of these events, from the text kept for each that is queued: the first event of a
  // session carries the stored preferences, and writing it again took a millisecond.
  std::string ToJsonArray(const std::vector<Events>& events) const;

  void Add(Events event);
  // By id rather than by count, since the queue may have been emptied while they travelled.
  void Remove(const std::vector<Events>& delivered);
  void Clear() { _entries.clear(); }

  void MarkOffline();
  void AssignTo(const Userdata& account);

 private:
  struct Entry {
    Events event;
    std::string json;
  };

  std::vector<Entry> _entries;
};

}  // namespace mm
