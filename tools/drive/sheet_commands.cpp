#include "account/apple_module.h"
#include "core/data/data_manager.h"
#include "hosting/flow/wexa_main.h"
#include "platform/sdk/gallery_sdk.h"
#include "shop/ads/iron_source_manager.h"
#include "tools/drive/script.h"

namespace mm {

void DefineSheetCommands(Script& script, Harness& harness) {
  script.Define(
      "buy", [&](const Arguments& args) { harness.Get<DataManager>().BuyStoreItem(args.Word(0)); });
  // Opens a stand-in's test sheet without going through the screen that leads to it.
  script.Define("sheet", [&](const Arguments& args) {
    const std::map<std::string, std::function<void()>> sheets = {
        {"video", [&] { harness.Get<IronSourceManager>().Show(AdType::RewardedVideo); }},
        {"interstitial", [&] { harness.Get<IronSourceManager>().Show(AdType::Interstitial); }},
        {"facebook", [&] { harness.Get<DataManager>().connectToFacebook(); }},
        {"apple", [&] { harness.Get<AppleModule>().SignIn(); }},
        {"review", [&] { harness.Get<DataManager>().openStoreLink(); }},
        {"share", [&] { harness.Get<WexaMain>().OpenNativeShareDialog(); }},
        {"gallery",
         [&] { harness.Get<GallerySdk>().PickImage("Select an image", "image/*", [](auto) {}); }},
    };
    const auto sheet = sheets.find(args.Word(0));
    if (sheet == sheets.end()) throw DriveError("there is no sheet " + args.Word(0));
    sheet->second();
  });
}

}  // namespace mm
