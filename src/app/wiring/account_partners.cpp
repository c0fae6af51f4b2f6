/*
 * Forwards each call of the core straight to a partner module looked up on the stage at that
 * moment, so nothing is cached here. Sign-in and purchases go to Facebook, ad impressions and
 * exceptions to Firebase, and an achieved level is reported to both, Facebook first.
 */
#include "app/wiring/account_partners.h"

#include "account/facebook_module.h"
#include "account/partners/firebase_module.h"
#include "account/partners/store_link.h"
#include "engine/scene/node.h"

namespace mm {

void AccountPartners::FBLogin() { _stage.Get<FacebookModule>().FBLogin(); }

void AccountPartners::FBLogout() { _stage.Get<FacebookModule>().FBLogout(); }

void AccountPartners::AchievedLevel() {
  _stage.Get<FacebookModule>().AchievedLevel();
  _stage.Get<FirebaseModule>().AchievedLevel();
}

void AccountPartners::ItemPurchase(const StoreItem& item) {
  _stage.Get<FacebookModule>().ItemPurchase(item);
}

void AccountPartners::ImpressionSuccessEvent(const AdInfo& impression) {
  _stage.Get<FirebaseModule>().ImpressionSuccessEvent(impression);
}

void AccountPartners::OpenStoreLink() { _stage.Get<StoreLink>().OpenStoreLink(); }

void AccountPartners::LogException(std::string_view text) {
  _stage.Get<FirebaseModule>().LogException(text);
}

}  // namespace mm
