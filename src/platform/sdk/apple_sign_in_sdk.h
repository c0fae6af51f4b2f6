#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mm {

struct AppleIdCredential {
  std::string user;
  // The name and the e-mail come with an identity's first sign-in only.
  std::string givenName = {};
  std::string familyName = {};
  std::string email = {};
};

struct AppleSignInError {
  std::string code;
  std::string failureReason;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

class AppleSignInSdk {
 public:
  virtual ~AppleSignInSdk() = default;

  virtual bool IsSupported() const = 0;
  // Asks for the full name and the e-mail. A credential of any other kind than an Apple ID
  // arrives empty.
  virtual void SignIn(std::function<void(const std::optional<AppleIdCredential>&)> onSuccess,
                      std::function<void(const AppleSignInError&)> onError) = 0;
  // `done` is not called when the query fails.
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(AppleCredentialState)> done) = 0;
};

}  // namespace mm
