// The data hub's account links and its calls to outside services.

#include "core/analytics/attribution.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/i_deck_manager.h"
#include "core/data/outside_services.h"
#include "platform/preferences.h"

namespace mm {

void DataManager::connectToFacebook() { Get<OutsideServices>().FBLogin(); }

void DataManager::disconnectFromFacebook() { Get<OutsideServices>().FBLogout(); }

// The profile and the preferences are written before the event is raised, so its listeners already
// see the account as connected. A locked deck is announced before the login itself.
void DataManager::SuccessfulFacebookLogin(bool userHasUpdated, bool hasConnectionGift) {
  _currentUserData.fb_connected = 1;
  Prefs().SetInt("fb_connected", 1);
  SetUserChangedNameFlag();
  FacebookDeckUnlock();
  handlefacebookLoggedIn.Raise(true, userHasUpdated, hasConnectionGift);
}

// Looks only at the first deck of this type and raises the event without storing an unlock here.
// With no such deck, or one already unlocked, nothing is raised.
void DataManager::FacebookDeckUnlock() {
  const auto decks = deckManagerInstance->GetDecksByType(DECK_TYPE::FB_CONNECT);
  if (!decks.empty() && decks.front().isLocked) OnNewDeckUnlocked.Raise(decks.front().id);
}

// Failure goes out on the same event as success, with the first flag false, and leaves the profile
// as it was.
void DataManager::failedFacebookLogin() { handlefacebookLoggedIn.Raise(false, false, false); }

void DataManager::sucessfulFacebookLogout() {
  // The whole profile is replaced, not just the connected flag, and before the event, so listeners
  // read the new one. References to parts of the old profile, such as its settings list, should
  // not be kept across a logout.
  _currentUserData = Userdata::get(*this);
  handlefacebookLoggedOut.Raise(true);
}

void DataManager::failedFacebookLout() { handlefacebookLoggedOut.Raise(false); }

// Follows the same order as the Facebook login, but has no deck to announce.
void DataManager::SuccessfulAppleLogin(bool userHasUpdated) {
  _currentUserData.apple_connected = 1;
  Prefs().SetInt("apple_connected", 1);
  SetUserChangedNameFlag();
  handleAppleLoggedIn.Raise(true, userHasUpdated);
}

void DataManager::FailedAppleLogin() { handleAppleLoggedIn.Raise(false, false); }

void DataManager::SuccessfulAppleLogout() {
  _currentUserData = Userdata::get(*this);
  handleAppleLoggedOut.Raise(true);
}

void DataManager::FailedAppleLout() { handleAppleLoggedOut.Raise(false); }

void DataManager::openStoreLink() { Get<OutsideServices>().OpenStoreLink(); }

// Each impression is reported twice, to the outside services and to the attribution service; only
// the latter is given the ad type.
void DataManager::PartnersImpressionSuccessEvent(AdType adType, const AdInfo& adInfo) {
  Get<OutsideServices>().ImpressionSuccessEvent(adInfo);
  _appsflyer->SendAdImpression(adInfo, adType);
}

void DataManager::sendNotificationReceived(const std::string& message) {
  wexaAnalyticsInstance->AddEventToStack(EVENT_TYPE::NOTIFICATION_MESSAGE, message, true);
}

void DataManager::setPushToken(const std::string& token) {
  wexaAnalyticsInstance->tokenToSend(token);
}

void DataManager::sendScreenEvent(int /*current_screen_id*/, int /*origin_screen_id*/,
                                  bool /*parse*/) {}

}  // namespace mm
