/*
 * Turns the stored session token into a request header; only the key's presence is checked, so an
 * empty stored token still yields a header.
 */
#include "core/backend/request_header.h"

#include "engine/core/object.h"
#include "platform/preferences.h"

namespace mm {

std::optional<RequestHeader> UserToken::Get(const Object& context) {
  if (!context.Prefs().HasKey("token")) return std::nullopt;
  return RequestHeader{"wexa-token-v2", context.Prefs().GetString("token")};
}

}  // namespace mm
