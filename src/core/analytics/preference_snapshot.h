#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics/wexa_analytics.h"
#include "engine/core/made_ahead.h"
#include "engine/core/object.h"
#include "platform/nested_json_text.h"

namespace mm {

class Preferences;

// What the server needs, besides the profile, to restore an account on another device: an object
// of the stored texts of a fixed list of keys, then the party data, each a string. The first event
// of a session carries it, and the event's text escapes it once more, and the request's again.
class PreferenceSnapshotReadAhead;
NestedJsonText PreferenceSnapshot(const Preferences& prefs, const PartyPrefabData& party,
                                  PreferenceSnapshotReadAhead* ahead);

// The snapshot's stored members, with their escaped forms, made on the thread that makes the app
// while the window opens: making them, and escaping them again for the event and for the request
// that carries it, took a third of the frame that makes the logic services. They are taken only
// while the preferences still hold every text that they were made from, and only once. A first
// start writes the settings' sections in the frame before that one, 40 KB of the snapshot's texts,
// so they are made again then, on a worker, while that frame is drawn.
class PreferenceSnapshotReadAhead : public Object {
 public:
  struct Made {
    std::vector<std::string> texts;  // Of each key, in the members' order.
    NestedJsonText members;
  };

  // Touches nothing but what it reads.
  static Made Read(const Preferences& prefs);

  explicit PreferenceSnapshotReadAhead(Made made) : _made(std::move(made)) {}

  // Where a text has changed since the members were made, makes them again from copies of the
  // texts on `worker`, which `Take` waits for; nothing once they are taken.
  void ReadAgainIfChanged(const Preferences& prefs, WorkerPool& worker);

  // The stored members made ahead; nothing once taken, or where a text has changed since.
  std::optional<NestedJsonText> Take(const Preferences& prefs);

 private:
  MadeAhead<Made> _made;
};

}  // namespace mm
