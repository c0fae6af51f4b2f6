/*
 * Shows the VIP Pass offer and follows a purchase from the tap to its outcome. Buy raises the
 * loader and starts the purchase; the data manager's completion event then brings the result to
 * OnPurchaseResult. Success swaps the offer for a thank-you screen, whose button closes the popup
 * and runs the callback given through SetCallback. A failure leaves the offer in place, under an
 * error message or the offline popup.
 */
#include "meta/vip_board/popups/vip_monetization.h"

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "home/audio/generic_sfx_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/widgets/loader_object_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "platform/http.h"

namespace mm {

void VipMonetization::Build() {
  IBoardService& board = *Get<DataManager>().boardService;
  const std::shared_ptr<StoreItem> item = board.StoreItem();
  auto& popup =
      kit::Popup(*this, {.title = "VIP Pass", .onClose = [this] { ClosePopup(); }, .vip = true});
  _window = popup.Frame();
  _offer = kit::Group(popup, {.width = 800, .height = 400});
  _offer->ClipChildren(36);
  _offer->Add<ColorFill>(kit::Black.lip, kit::Black.top).Stretch();
  kit::Rays(*_offer, kit::Gold.top.WithAlpha(0.4f), {.width = 1100});
  kit::Sparkles(*_offer, {.width = 800, .height = 400});
  kit::Bob(kit::Picture(*_offer, "vip_board/die_6", {.at = {-170, -10}, .width = 200}), 10);
  kit::Pulse(kit::Picture(*_offer, "vip_board/x2", {.at = {170, 20}, .width = 230}));
  // The store item can be null; the offer then shows +0, an empty price and a button that cannot
  // be pressed.
  const int dice = item ? item->diceAmount : 0;
  kit::Label(*_offer, "+" + std::to_string(dice), kit::GoldText(80), {.at = {-170, -150}});
  kit::Label(popup, "Double every reward of the board until the week ends!",
             kit::BodyText(46).Wrapped(), {.width = popup.InnerWidth()});
  auto& buy = kit::Button(popup, item ? "$" + item->price : "", kit::Green, {.name = "BuyButton"});
  buy.OnClick([this] { Buy(); });
  _buyButton = buy;
  // While the multiplier is active the label takes the button's place, so exactly one of the two
  // is shown.
  const bool isActive = board.RewardsMultiplier();
  buy.SetInteractable(!isActive && item);
  _buttonImageObject =
      kit::Label(popup, "Active this week!", kit::GoldText(54), {.active = isActive});
  buy.SetActive(!isActive);
  _loader = Placed(popup.Frame().Add<LoaderObjectManager>(), {.active = false});
  // Over the whole screen with its own dimmer and card, so that the offer's picture and words do
  // not show beside the message.
  _purchaseFailed = kit::Fill(*this, "PurchaseFailed");
  _purchaseFailed->SetActive(false);
  kit::Dimmer(*_purchaseFailed);
  kit::FramedPanel(*_purchaseFailed, {.width = 780, .height = 440}, true);
  kit::Label(*_purchaseFailed, "The purchase did not go through.", kit::BodyText(50).Wrapped(),
             {.at = {0, 80}, .width = 680});
  kit::Button(*_purchaseFailed, "OK", kit::Gold, {.at = {0, -90}}).OnClick([this] {
    OnFailClick();
  });
  BuildSuccess();
  // Subscribed once the loader and both result screens exist, since the handler uses them.
  // ClosePopup ends the subscription.
  Get<DataManager>().handlePurchaseComplete.Subscribe(*this, &VipMonetization::OnPurchaseResult);
}

// What shows once the pass is bought; closing it lights the board's x2.
void VipMonetization::BuildSuccess() {
  // A child of the popup itself, not of the window, so it stays when the window shrinks away.
  _purchaseSuccess = kit::Fill(*this, "PurchaseSuccess");
  kit::Dimmer(*_purchaseSuccess);
  kit::Rays(*_purchaseSuccess, kit::Gold.top.WithAlpha(0.5f), {.width = 1300});
  kit::Ribbon(*_purchaseSuccess, "Thank you!", kit::Gold, {.at = {0, 420}});
  kit::Pulse(kit::Picture(*_purchaseSuccess, "vip_board/x2", {.width = 420}));
  kit::Button(*_purchaseSuccess, "Continue", kit::Green,
              {.name = "SuccessContinue", .at = {0, -420}})
      .OnClick([this] { StartX2(); });
  _purchaseSuccess->SetActive(false);
}

void VipMonetization::Buy() {
  // Fetched again at the tap rather than kept from Build, so the key belongs to the item the
  // service offers now.
  const std::shared_ptr<StoreItem> item = Get<DataManager>().boardService->StoreItem();
  if (!item) return;
  // Raised before the purchase starts, so that a result arriving at once still finds it up and
  // lowers it.
  _loader->SetActive(true);
  Get<DataManager>().BuyStoreItem(item->store_key);
}

void VipMonetization::OnPurchaseResult(bool isSuccess, const StoreItem* item) {
  // Lowered for every outcome, before the branches.
  _loader->SetActive(false);
  if (isSuccess) {
    Get<SFXManager>().PlayPurchaseTap();
    Make<PurchaseSuccessSfxManager>().PlayShowScreen();
    // The thanks take the offer's place: its price must not show through them.
    kit::ShrinkAway(*_window);
    kit::PopIn(*_purchaseSuccess);
    (void)item;
  } else if (Http().IsReachable()) {
    // The network is reachable, so the purchase itself failed and the message says so; otherwise
    // the general offline popup appears instead.
    _purchaseFailed->SetActive(true);
  } else {
    Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene");
  }
}

// Only the message goes; the offer beneath is still there for another try.
void VipMonetization::OnFailClick() { _purchaseFailed->SetActive(false); }

void VipMonetization::StartX2() {
  // Copied out first, because ClosePopup destroys this object and the member with it. From there
  // on only the local copy is used.
  Callback<> callback = _startX2AnimationCallback;
  ClosePopup();
  callback();
}

void VipMonetization::ClosePopup() {
  // Without this, a later purchase result could reach a popup that is gone.
  Get<DataManager>().handlePurchaseComplete.Unsubscribe(*this);
  Destroy();
}

}  // namespace mm
