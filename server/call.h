#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/json.h"
#include "server/accounts/players.h"

namespace mm::server {

// Thrown by a handler to answer with an error status. What the call has written is rolled back.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& reason) : runtime_error(reason), _status(status) {}

  static HttpError BadRequest(const std::string& reason) { return {400, reason}; }
  static HttpError Unauthorized() { return {401, "missing or unknown token"}; }
  static HttpError NotFound() { return {404, "not found"}; }

  int Status() const { return _status; }

 private:
  int _status;
};

// Reads JSON that came from a client; answers 400 when it does not fit T.
template <typename T>
T ParseOrReject(std::string_view text) {
  std::optional<T> value = FromJson<T>(text);
  if (!value) throw HttpError::BadRequest("malformed JSON");
  return std::move(*value);
}

// One API request, as a handler sees it.
struct Call {
  const HttpRequest& http;
  std::optional<Player> caller;  // The owner of the request's token.
  std::string parameter;         // The last path segment, for a route that ends in "/*".

  // Answers 401 when there is no caller.
  const Player& Caller() const;
  // A field of a form body. Form answers 400 when it is missing.
  std::string Form(std::string_view name) const;
  std::optional<std::string> OptionalForm(std::string_view name) const;

  template <typename T>
  T Body() const {
    return ParseOrReject<T>(http.body);
  }
};

}  // namespace mm::server
