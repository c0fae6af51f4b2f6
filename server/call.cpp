/*
 * Gives handlers the caller and the form fields of a request, turning an absent caller into a 401
 * and a missing required field into a 400.
 */
#include "server/call.h"

namespace mm::server {

const Player& Call::Caller() const {
  if (!caller) throw HttpError::Unauthorized();
  return *caller;
}

std::string Call::Form(std::string_view name) const {
  std::optional<std::string> value = OptionalForm(name);
  if (!value) throw HttpError::BadRequest("missing field " + std::string(name));
  return *value;
}

std::optional<std::string> Call::OptionalForm(std::string_view name) const {
  return FindField(DecodeForm(http.body), name);
}

}  // namespace mm::server
