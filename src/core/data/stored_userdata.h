#pragma once

#include <cstdint>
#include <optional>

#include "core/data/userdata.h"
#include "platform/preference_watch.h"

namespace mm {

class Object;

// The player's profile as `Userdata::get` reads it, read from the preferences again only once one
// of its keys has changed: each analytics event carries it whole, and one frame may make several.
class StoredUserdata {
 public:
  Userdata Get(const Object& context);

 private:
  // Made on the first reading, from the preferences that it reads.
  std::optional<PreferenceWatch> _watch;
  // Without the next card's date where none is stored, for that is the time of each reading.
  Userdata _stored;
  std::uint64_t _readAt = 0;
};

}  // namespace mm
