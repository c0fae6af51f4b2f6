#include "core/data/stored_userdata.h"

#include "engine/core/object.h"

namespace mm {

Userdata StoredUserdata::Get(const Object& context) {
  if (!_watch) {
    _watch.emplace(context.Prefs(), Userdata::storedKeys());
    _stored = Userdata::getStored(context);
  } else if (_watch->Changes() != _readAt) {
    _stored = Userdata::getStored(context);
  }
  _readAt = _watch->Changes();
  Userdata user = _stored;
  Userdata::dateNextCard(context, user);
  return user;
}

}  // namespace mm
