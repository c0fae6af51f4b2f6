#pragma once

#include <string>

#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

struct AuthResponse {
  std::string sessionToken;  // The server echoes a barred token.

  void Fields(JsonFields& f) { f("session_token", sessionToken); }
};

// Asks the backend whether this device's session token is barred. If it is, the app deletes its
// stored state and quits.
class UserAuth : public Object {
 public:
  Task<> CheckBlackList();

 private:
  void HandleAuthResponse(const AuthResponse& response);
};

}  // namespace mm
