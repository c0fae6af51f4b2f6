/*
 * Gives scripts three commands that act on the game's own managers, fetched through the harness:
 * one buys a store item, one opens a sheet by name, one opens a promotion. The managers are looked
 * up when a command runs, not when it is defined. The commands keep a reference to the harness, so
 * it must outlive the script.
 */
#include "account/apple_module.h"
#include "core/data/data_manager.h"
#include "hosting/flow/wexa_main.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/sdk/gallery_sdk.h"
#include "shop/ads/iron_source_manager.h"
#include "shop/promotions/promotion_popups.h"
#include "tools/drive/script.h"

namespace mm {

void DefineSheetCommands(Script& script, Harness& harness) {
  script.Define(
      "buy", [&](const Arguments& args) { harness.Get<DataManager>().BuyStoreItem(args.Word(0)); });
  // Opens a stand-in's test sheet without going through the screen that leads to it.
  script.Define("sheet", [&](const Arguments& args) {
    // Only the chosen entry is called, so the managers behind the other sheets are not asked for.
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
  // Opens the first live promotion of a kind as the home's column does; "full" fills the piggy
  // bank to its cap first.
  script.Define("promotion", [&](const Arguments& args) {
    auto& promotions = harness.Get<PromotionManager>();
    // Any word but "regular" asks for a banked promotion, so "full" looks for the same kind and
    // differs only in the filling.
    const bool wantsBank = args.Word(0) != "regular";
    for (const PromotionPtr& promotion : promotions.GetPromotions()) {
      if (promotion->IsBanked() != wantsBank) continue;
      // Set before the popup opens, so that it opens on a full bank.
      if (args.Word(0) == "full") promotion->currentCashSum = promotion->maxCashAmount;
      PromotionPopups::Open(harness.Get<DataManager>(), promotion->promotionId,
                            PromotionPopups::Opening::Immediate);
      return;
    }
    throw DriveError("there is no live promotion of the kind " + args.Word(0));
  });
}

}  // namespace mm
