/*
 * Signs in to Facebook or Apple through one shared test sheet, with a button for each test
 * identity plus cancel and fail. The two report a cancel differently: Facebook gives a result
 * without an error, Apple calls the error callback. Facebook also tells the game that it is
 * covered before the sheet opens and uncovered before the result arrives.
 */
#include "platform/sdk/stand_ins/stand_in_sign_ins.h"

#include <algorithm>
#include <array>

namespace mm {
namespace {

// Each name adds a button for both providers and becomes part of the user id and the token. After
// a rename, an Apple id saved under the old name is reported as NotFound.
constexpr std::array kIdentities = {"Alex", "Sam"};
constexpr char kSignInError[] = "The test sign-in was told to fail";

// Sign-in and the credential query both build ids here, so they cannot drift apart: "Sam" gives
// "test-apple-Sam".
std::string AppleUserId(const std::string& identity) { return "test-apple-" + identity; }

TestSheet SignInSheet(const std::string& provider,
                      const std::function<void(const std::string& identity)>& signIn,
                      std::function<void()> cancel, std::function<void()> fail) {
  TestSheet sheet{.title = "Test sign-in",
                  .picture = "test_sheet/sign_in",
                  .detail = "Nothing is sent to " + provider + ".",
                  .choices = {}};
  for (const std::string identity : kIdentities) {
    // Captures signIn by copy, because the reference parameter may not outlive this call.
    sheet.choices.push_back({"TestSignIn" + identity, "Continue as " + identity,
                             SheetOutcome::Success, [signIn, identity] { signIn(identity); }});
  }
  sheet.choices.push_back({"TestCancel", "Cancel", SheetOutcome::Cancel, std::move(cancel)});
  sheet.choices.push_back({"TestFail", "Fail", SheetOutcome::Failure, std::move(fail)});
  return sheet;
}

}  // namespace

void StandInFacebook::Initialize(std::function<void()> onInitialized,
                                 std::function<void(bool)> onGameShown) {
  _onGameShown = std::move(onGameShown);
  _host.Defer([this, onInitialized] {
    // Set before the callback, so a callback that asks IsInitialized gets true.
    _initialized = true;
    onInitialized();
  });
}

void StandInFacebook::LogIn(const std::vector<std::string>&,
                            std::function<void(const FacebookLoginResult&)> done) {
  // Every outcome ends here, so each report that the game is hidden is matched by one that it is
  // shown.
  auto finish = [this, done](const FacebookLoginResult& result) {
    SetGameShown(true);
    done(result);
  };
  auto signIn = [this, finish](const std::string& identity) {
    // Stored before finish, so the caller's callback already sees the player as logged in.
    _accessToken = "test-facebook-" + identity;
    finish({});
  };
  // Gives the same empty result as a success and leaves the token alone. A caller tells the two
  // apart by IsLoggedIn, which stays true after a cancel if the player was logged in before.
  auto cancel = [finish] { finish({}); };
  auto fail = [finish] { finish({.error = "TestFailure", .description = kSignInError}); };
  SetGameShown(false);
  _host.Present(SignInSheet("Facebook", signIn, cancel, fail));
}

void StandInFacebook::LogPurchase(float amount, const std::string& currency) {
  // Widened to double because SdkValue has no float alternative.
  events.push_back({"purchase", {{"amount", double{amount}}, {"currency", currency}}});
}

void StandInFacebook::SetGameShown(bool shown) {
  if (_onGameShown) _onGameShown(shown);
}

void StandInAppleSignIn::SignIn(
    std::function<void(const std::optional<AppleIdCredential>&)> onSuccess,
    std::function<void(const AppleSignInError&)> onError) {
  auto signIn = [this, onSuccess](const std::string& identity) {
    // The credential is made on the tap, so a cancelled or failed attempt does not use up the
    // identity's first sign-in.
    onSuccess(CredentialOf(identity));
  };
  auto cancel = [onError] { onError({"Canceled", "The test sign-in was cancelled"}); };
  auto fail = [onError] { onError({"Failed", kSignInError}); };
  _host.Present(SignInSheet("Apple", signIn, cancel, fail));
}

void StandInAppleSignIn::GetCredentialState(const std::string& userId,
                                            std::function<void(AppleCredentialState)> done) {
  // Worked out before deferring, since the userId reference may be gone when the answer runs.
  const bool known = std::ranges::any_of(
      kIdentities, [&](const char* identity) { return AppleUserId(identity) == userId; });
  _host.Defer([done, known] {
    done(known ? AppleCredentialState::Authorized : AppleCredentialState::NotFound);
  });
}

AppleIdCredential StandInAppleSignIn::CredentialOf(const std::string& identity) {
  // insert reports true only for a new entry. The first sign-in of "Alex" therefore returns the
  // names and the e-mail, and the second returns the user id alone.
  const bool isFirstSignIn = _signedInBefore.insert(identity).second;
  if (!isFirstSignIn) return {AppleUserId(identity)};
  return {AppleUserId(identity), identity, "Tester", identity + "@example.com"};
}

}  // namespace mm
