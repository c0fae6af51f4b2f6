#include "app/stand_ins/stand_in_sdks.h"

#include "app/stand_ins/test_sheet_host.h"
#include "core/settings/settings_manager.h"
#include "core/settings/store_item.h"
#include "engine/core/app.h"
#include "platform/platform.h"
#include "platform/sdk/stand_ins/stand_in_ads.h"
#include "platform/sdk/stand_ins/stand_in_dialogs.h"
#include "platform/sdk/stand_ins/stand_in_recorders.h"
#include "platform/sdk/stand_ins/stand_in_sign_ins.h"
#include "platform/sdk/stand_ins/stand_in_store.h"

namespace mm {
namespace {

// One object is registered twice, so a test that asks for the class sees the state that the game
// changed through the interface. The interface's shared pointer carries the ownership, while the
// class gets a reference.
template <class Interface, class StandIn, class... Args>
void Provide(App& app, Args&&... args) {
  auto standIn = std::make_shared<StandIn>(std::forward<Args>(args)...);
  app.Provide<StandIn>(*standIn);
  app.Provide<Interface>(std::shared_ptr<Interface>(standIn));
}

// The configured name and price of a store key, as the shop shows them.
StandInStore::ProductLabel ConfiguredProducts(const Node& stage) {
  // The settings are looked up at each call, so the store can be made before they exist. An item
  // named "Gems" at "4.99" reads "Gems  $4.99"; with no settings or no matching key the label is
  // empty.
  return [&stage](const std::string& productId) -> std::string {
    const auto settings = stage.Find<SettingsManager>();
    if (!settings) return {};
    for (const StoreItem& item : settings->GetAllStoreItems()) {
      if (item.store_key == productId) return item.name + "  $" + item.price;
    }
    return {};
  };
}

}  // namespace

void ProvideStandInSdks(App& app) {
  Platform& system = app.System();
  StandInHost& host = app.Stage().Add<TestSheetHost>();
  Provide<StoreSdk, StandInStore>(app, host, system.prefs, system.random,
                                  ConfiguredProducts(app.Stage()));
  Provide<AdsSdk, StandInAds>(app, host, system.random);
  Provide<FacebookSdk, StandInFacebook>(app, host);
  Provide<AppleSignInSdk, StandInAppleSignIn>(app, host);
  Provide<AttributionSdk, StandInAttribution>(app);
  Provide<CrashReportSdk, StandInCrashReports>(app, host);
  Provide<PushSdk, StandInPush>(app, host);
  Provide<HapticsSdk, StandInHaptics>(app);
  Provide<ReviewSdk, StandInReview>(app, host);
  Provide<ShareSdk, StandInShare>(app, host);
  Provide<UrlOpener, StandInUrlOpener>(app, host);
  Provide<GallerySdk, StandInGallery>(app, host, system.assets.Root() / "gallery");
}

}  // namespace mm
