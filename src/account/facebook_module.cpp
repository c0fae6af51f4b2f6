/*
 * Starts the Facebook SDK, links and unlinks the account, and logs app events. A login runs from
 * FBLogin through AuthCallBack to SendFacebookLogin, which hands the backend's answer to the user
 * switcher. A logout asks the backend first, then the SDK, and changes the preferences after both
 * have agreed. Failures on these two routes are raised as events of the data hub, so callers need
 * no return value.
 */
#include "account/facebook_module.h"

#include "account/partners/partner_events.h"
#include "account/restore/user_recovery_connection.h"
#include "account/restore/user_switcher.h"
#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "platform/preferences.h"
#include "platform/sdk/facebook_sdk.h"

namespace mm {
namespace {

constexpr char kPartner[] = "meta";
constexpr float kEventValue = 1;
constexpr double kLogoutTimeoutSeconds = 5;

// Works on a JSON copy of the answer, so the two tokens are missing from the logged text while the
// answer itself still holds them for UpdateOnFacebookLogin.
std::string WithoutTokens(const UserRecoveryConnection& answer) {
  Json json = Json::From(answer);
  if (Json* user = json.Find("User")) {
    user->Remove("token");
    user->Remove("firebase_token");
  }
  return json.Dump();
}

}  // namespace

void FacebookModule::OnCreate() {
  FacebookSdk& sdk = Get<FacebookSdk>();
  if (sdk.IsInitialized()) {
    ActivateApp();
    return;
  }
  sdk.Initialize([this] { InitCallback(); },
                 [this](bool isGameShown) { OnGameHidden(isGameShown); });
}

// The argument is true when the game is visible, the reverse of what the method's name suggests. A
// scale of 0 freezes scaled time while the game is hidden.
void FacebookModule::OnGameHidden(bool isGameShown) { Time().scale = isGameShown ? 1 : 0; }

void FacebookModule::InitCallback() {
  if (!Get<FacebookSdk>().IsInitialized()) {
    WexaLogger::LogError(*this, "Couldn't initialize Facebook SDK");
    return;
  }
  ActivateApp();
  UnlockedAchievement();
}

void FacebookModule::ActivateApp() {
  SetAdvertiserFlags();
  Get<FacebookSdk>().ActivateApp();
}

void FacebookModule::SetAdvertiserFlags() {
  Get<FacebookSdk>().SetAdvertiserFlags(
      {.advertiserTracking = true, .autoLogAppEvents = true, .advertiserIdCollection = true});
}

void FacebookModule::UnlockedAchievement() {
  FacebookSdk& sdk = Get<FacebookSdk>();
  // TakeRetentionEvent marks the event as sent before it is logged, so this must run with an
  // initialized SDK. InitCallback checks that first.
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Second)) {
    sdk.LogAppEvent({"fb_mobile_achievement_unlocked", {{"fb_description", "D2 login"}}},
                    kEventValue);
  }
  if (TakeRetentionEvent(Prefs(), kPartner, RetentionDay::Seventh)) {
    sdk.LogAppEvent({"d7_session", {{"fb_description", "D7 login"}}}, kEventValue);
  }
}

void FacebookModule::AchievedLevel() {
  FacebookSdk& sdk = Get<FacebookSdk>();
  if (sdk.IsInitialized()) sdk.LogAppEvent({"fb_mobile_level_achieved"}, kEventValue);
}

void FacebookModule::ItemPurchase(const StoreItem& item) {
  FacebookSdk& sdk = Get<FacebookSdk>();
  // A purchase made before the SDK is ready is dropped, not queued.
  if (!sdk.IsInitialized()) return;
  // The crediting of the purchase follows, and must not depend on this.
  try {
    if (const auto amount = PriceAmount(item.price)) sdk.LogPurchase(*amount, "USD");
  } catch (const std::exception& error) {
    WexaLogger::LogException(*this, error);
  }
}

void FacebookModule::FBLogin() {
  FacebookSdk& sdk = Get<FacebookSdk>();
  // After a link that failed at the backend the player is still logged in to Facebook.
  if (sdk.IsLoggedIn()) {
    // A default result carries no error, so AuthCallBack goes on to its logged-in branch and sends
    // the link request again without another login dialog.
    AuthCallBack({});
    return;
  }
  sdk.LogIn({"public_profile", "user_friends"},
            [this](const FacebookLoginResult& result) { AuthCallBack(result); });
}

void FacebookModule::AuthCallBack(const FacebookLoginResult& result) {
  // The error is tested first. A login can also end with neither an error nor a session, and the
  // last branch turns that into a failure too.
  if (!result.error.empty()) {
    WexaLogger::Log(*this, "ERROR WITH FACEBOOK LOGIN");
    WexaLogger::Log(*this, result.description);
    Get<DataManager>().failedFacebookLogin();
  } else if (Get<FacebookSdk>().IsLoggedIn()) {
    WexaLogger::Log(*this, "Facebook API Logged in!");
    // Saved before the backend is asked, so it holds the name from before this attempt. A later
    // attempt overwrites it.
    Prefs().SetString("original_name", Prefs().GetString("name"));
    SendFacebookLogin(Get<FacebookSdk>().AccessToken());
  } else {
    WexaLogger::Log(*this, "Facebook API is not Logged in!");
    Prefs().SetInt("fb_connected", 0);
    Get<DataManager>().failedFacebookLogin();
  }
}

// The token is taken by value because the coroutine outlives the caller's temporary string.
Task<> FacebookModule::SendFacebookLogin(std::string accessToken) {
  const auto answer = co_await Get<AsyncHttpClient>().PostForm<UserRecoveryConnection>(
      ApiUrl("/users/fbConnect"),
      {{"user_data", ToJson(Userdata::get(*this))}, {"fb_token", accessToken}},
      {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
  if (!answer) {
    AppLog::ToFirebase(*this, "No data from backend");
    Get<DataManager>().failedFacebookLogin();
    co_return;
  }
  WexaLogger::Log(*this, WexaLogger::Excerpt(*this, WithoutTokens(*answer)));
  // The success event is not raised here: the outcome of an answered request is left to the user
  // switcher.
  co_await Get<UserSwitcher>().UpdateOnFacebookLogin(*answer);
}

Task<> FacebookModule::FBLogout() {
  const std::string formerName = co_await SendFacebookLogout();
  // The order matters. An empty name ends the logout before LogOutOfSdk runs, so after a refusal
  // by the backend the SDK session and the preferences stay as they were.
  if (formerName.empty() || !co_await LogOutOfSdk()) {
    Get<DataManager>().failedFacebookLout();
    co_return;
  }
  Prefs().SetInt("fb_connected", 0);
  // The profile editor loads the avatar's address only while this key is 1, so without it the
  // default avatar is shown.
  Prefs().DeleteKey("updated_avatar");
  Prefs().SetString("name", formerName);
  Get<DataManager>().sucessfulFacebookLogout();
}

Task<std::string> FacebookModule::SendFacebookLogout() {
  const auto formerName = co_await Get<AsyncHttpClient>().Post<std::string>(
      ApiUrl("/users/fbLogout"), "", {UserToken::Get(*this)});
  // A failed request and an empty answer both become an empty name, the one failure value that
  // FBLogout has to test.
  co_return formerName.value_or("");
}

Task<bool> FacebookModule::LogOutOfSdk() {
  FacebookSdk& sdk = Get<FacebookSdk>();
  sdk.LogOut();
  // Unscaled time keeps running when OnGameHidden sets the time scale to 0; a scaled deadline
  // would never be reached then. Started at 100, the wait ends at 105 at the latest, give or take
  // a frame.
  const double deadline = Time().unscaledNow + kLogoutTimeoutSeconds;
  while (sdk.IsLoggedIn() && Time().unscaledNow < deadline) {
    WexaLogger::Log(*this, "Logging Out");
    co_await WaitFrames();
  }
  // Asks the SDK again instead of reporting the timeout, so a logout that completes in the last
  // frame still counts.
  co_return !sdk.IsLoggedIn();
}

}  // namespace mm
