#pragma once

#include <optional>

#include "core/settings/social_user.h"
#include "engine/core/object.h"

namespace mm {

// Finds one of the player's friends, as the screens of a level name them.
class IFriendLookup : public Object {
 public:
  virtual std::optional<SocialUser> GetFriendByUserId(int userId) const = 0;
};

}  // namespace mm
