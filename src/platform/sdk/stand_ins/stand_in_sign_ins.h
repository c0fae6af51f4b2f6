#pragma once

#include <set>

#include "platform/sdk/apple_sign_in_sdk.h"
#include "platform/sdk/facebook_sdk.h"
#include "platform/sdk/stand_ins/stand_in_host.h"

namespace mm {

// Both stand-ins offer the same two test identities on every device, so that an account linked
// on one device can be restored on another.

class StandInFacebook : public FacebookSdk {
 public:
  explicit StandInFacebook(StandInHost& host) : _host(host) {}

  void Initialize(std::function<void()> onInitialized,
                  std::function<void(bool shown)> onGameShown) override;
  bool IsInitialized() const override { return _initialized; }
  void SetAdvertiserFlags(FacebookAdvertiserFlags) override {}
  void ActivateApp() override {}
  void LogIn(const std::vector<std::string>& readPermissions,
             std::function<void(const FacebookLoginResult&)> done) override;
  // Clearing the token is the whole logout, as IsLoggedIn is derived from it.
  void LogOut() override { _accessToken.clear(); }
  bool IsLoggedIn() const override { return !_accessToken.empty(); }
  std::string AccessToken() const override { return _accessToken; }
  // The float that comes with the event is not recorded.
  void LogAppEvent(SdkEvent event, float) override { events.push_back(std::move(event)); }
  void LogPurchase(float amount, const std::string& currency) override;

  std::vector<SdkEvent> events;

 private:
  // Does nothing until Initialize has supplied a callback, so a login before that still works.
  void SetGameShown(bool shown);

  StandInHost& _host;
  std::function<void(bool)> _onGameShown;
  // Empty while logged out. It lives in memory only, so a new instance starts logged out.
  std::string _accessToken;
  bool _initialized = false;
};

class StandInAppleSignIn : public AppleSignInSdk {
 public:
  explicit StandInAppleSignIn(StandInHost& host) : _host(host) {}

  bool IsSupported() const override { return true; }
  void SignIn(std::function<void(const std::optional<AppleIdCredential>&)> onSuccess,
              std::function<void(const AppleSignInError&)> onError) override;
  void GetCredentialState(const std::string& userId,
                          std::function<void(AppleCredentialState)> done) override;

 private:
  // Not a plain lookup: the call marks the identity as signed in, so a second call returns less.
  AppleIdCredential CredentialOf(const std::string& identity);

  StandInHost& _host;
  // Belongs to this instance, so a new one treats each identity as signing in for the first time.
  std::set<std::string> _signedInBefore;
};

}  // namespace mm
