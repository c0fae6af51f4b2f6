/*
 * Runs Sign in with Apple and reports the outcome through DataManager. A credential from the SDK
 * is stored in the preferences and then sent to the server, whose answer goes to UserSwitcher. At
 * start, a stored login is checked with Apple and ended locally if it no longer holds.
 */
#include "account/apple_module.h"

#include "account/restore/user_recovery_connection.h"
#include "account/restore/user_switcher.h"
#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "platform/preferences.h"
#include "platform/sdk/apple_sign_in_sdk.h"

namespace mm {
namespace {

constexpr char kUserIdKey[] = "apple_user_id_key";
constexpr char kConnectedKey[] = "apple_connected";
constexpr char kOriginalNameKey[] = "original_name";

}  // namespace

void AppleModule::CheckCredentialStatus() {
  AppleSignInSdk& sdk = Get<AppleSignInSdk>();
  // SignOut deletes the connected key but keeps the user id, so it is this last test that skips a
  // signed-out player.
  if (!sdk.IsSupported() || !Prefs().HasKey(kUserIdKey) || Prefs().GetInt(kConnectedKey) != 1) {
    return;
  }
  sdk.GetCredentialState(Prefs().GetString(kUserIdKey), [this](AppleCredentialState state) {
    if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound) {
      SignOut(false);
    }
  });
}

void AppleModule::SignIn() {
  AppleSignInSdk& sdk = Get<AppleSignInSdk>();
  if (!sdk.IsSupported()) return;
  auto onError = [this](const AppleSignInError& error) {
    WexaLogger::Log(*this, error.code);
    Get<DataManager>().FailedAppleLogin();
    AppLog::ToFirebase(*this, error.code + " " + error.failureReason);
  };
  try {
    // The SDK can fail through the callback or by throwing; both ways report a failed login.
    sdk.SignIn([this](const auto& credential) { OnSignedIn(credential); }, onError);
  } catch (const std::exception& error) {
    Get<DataManager>().FailedAppleLogin();
    AppLog::ToFirebase(*this, error);
  }
}

void AppleModule::OnSignedIn(const std::optional<AppleIdCredential>& credential) {
  if (!credential) {
    Get<DataManager>().FailedAppleLogin();
    return;
  }
  // Kept for SignOut, which puts this name back.
  Prefs().SetString(kOriginalNameKey, Prefs().GetString("name"));
  Prefs().SetString(kUserIdKey, credential->user);
  // Apple shares the name and email only at the first authorisation, so without an email the name
  // is sent empty too.
  const std::string fullName =
      credential->email.empty() ? "" : credential->givenName + " " + credential->familyName;
  SendAppleLogin(credential->user, fullName, credential->email);
}

// The strings are taken by value because the coroutine goes on after OnSignedIn and its locals are
// gone.
Task<> AppleModule::SendAppleLogin(std::string userId, std::string fullName, std::string email) {
  const auto answer = co_await Get<AsyncHttpClient>().PostForm<UserRecoveryConnection>(
      ApiUrl("/users/appleConnect"),
      {{"user_data", ToJson(Userdata::get(*this))},
       {"apple_token", userId},
       {"full_name", fullName},
       {"email", email}},
      {UserToken::Get(*this)});
  if (answer) {
    Get<UserSwitcher>().UpdateOnAppleLogin(*answer);
  } else {
    Get<DataManager>().FailedAppleLogin();
  }
}

void AppleModule::SignOut(bool invoke) {
  const std::string originalName = Prefs().GetString(kOriginalNameKey);
  // With no name stored, the current one stays.
  if (!originalName.empty()) Prefs().SetString("name", originalName);
  Prefs().DeleteKey(kConnectedKey);
  if (invoke) Get<DataManager>().SuccessfulAppleLogout();
}

}  // namespace mm
