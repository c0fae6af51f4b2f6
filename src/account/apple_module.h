#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace mm {

struct AppleIdCredential;

// Sign in with Apple. The outcomes arrive as the data hub's Apple events.
class AppleModule : public Object {
 public:
  void SignIn();
  // Local only. With `invoke` false no event is raised.
  void SignOut(bool invoke);

 private:
  void OnStart() override { CheckCredentialStatus(); }
  void CheckCredentialStatus();
  void OnSignedIn(const std::optional<AppleIdCredential>& credential);
  Task<> SendAppleLogin(std::string userId, std::string fullName, std::string email);
};

}  // namespace mm
