/*
 * Sells the piggy bank: it shows the saved cash against the cap, buys the bank through `_purchase`
 * and flies the bought coins home. `SetPiggyPromotionData` needs the views from `Build` and the
 * timer from `OnCreate`; it fills them, starts the countdown and then listens for purchase
 * results. A successful result leads to the success list, whose closing starts the flight. The
 * close button, the countdown, missing data and the finished flight all end in
 * `ClosePromotionPopup`.
 */
#include "shop/promotions/piggy_promotion.h"

#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/screen/home_lock_release.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/loader_object_manager.h"
#include "kit/kit.h"
#include "platform/saturation.h"
#include "platform/strings.h"
#include "shop/promotions/promotion_popups.h"
#include "shop/success/purchase_flights.h"
#include "shop/success/purchase_success.h"

namespace mm {
namespace {

constexpr char kSceneName[] = "PiggyPromotionScene";
constexpr char kLockName[] = "Purchase success";
constexpr int kFlightMs = 2000;
constexpr Vec2 kInfoPosterSize{860, 1147};
// The button's middle below the poster's foot, so that it stays with the poster on a tall screen.
constexpr float kInfoButtonBelow = 110;

}  // namespace

void PiggyPromotion::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "Piggy Bank", .onClose = [this] { ClosePromotionPopup(); }});
  // Kept so that the info poster can take the bank's place, and so that closing can tell whether
  // the bank is on screen.
  _mainPanel = &popup.Frame();
  closeButton = popup.Close();
  BuildBank(popup);
  BuildInfo();
  _loaderObject = Add<LoaderObjectManager>();
  _loaderObject->SetActive(false);
  // Comes after the close button and the loader exist, as it is handed both.
  _purchase.ShowWaitWith(closeButton, _loaderObject);
  _purchaseCompletePrefab = Add<PurchaseSuccess>();
}

void PiggyPromotion::BuildBank(Node& panel) {
  Node& stage = kit::Group(panel, {.width = 800, .height = 470});
  kit::Rays(stage, kit::Pink.top.WithAlpha(0.5f), {.width = 900});
  kit::Glow(stage, kit::Gold.top.WithAlpha(0.5f), {.width = 520});
  kit::Sway(kit::Picture(stage, "shop/piggy_bank", {.at = {0, -20}, .width = 420}), 3, 3);
  // Picture and sum share one group, so that the bump in `OnStart` moves them together.
  _bubble = kit::Group(stage, {.at = {230, 150}});
  kit::Picture(*_bubble, "shop/cash_bubble", {.width = 300});
  _bubbleText = kit::Label(*_bubble, "", kit::InkText(56), {.at = {0, 8}, .width = 230});
  _fullImage = kit::Picture(
      stage, "shop/full_sticker",
      {.name = "FullSticker", .at = {-230, -120}, .width = 220, .rotation = 12, .active = false});
  kit::Pulse(*_fullImage);
  auto& info = kit::IconButton(
      stage, "icons/info", kit::Blue,
      {.name = "PiggyInfo", .anchor = Anchor::TopLeft, .at = {60, -60}, .width = 96});
  info.OnClick([this] { OpenInfo(); });
  _timerView = Placed(stage.Add<TimerRemainningTime>(), {.anchor = Anchor::Bottom, .at = {0, 20}});

  kit::Paragraph(panel, "Win levels to fill the bank, then break it open!");
  Node& meter = kit::Group(panel, {.width = 760, .height = 100});
  _slider =
      Placed(meter.Add<kit::ProgressBar>(kit::Gold), {.at = {-40, 0}, .width = 640, .height = 64});
  kit::Picture(meter, "icons/cash", {.at = {300, 0}, .width = 110});
  // In ink on the cream, above the bar's end and clear of the cash at its side.
  _maxText = kit::Label(meter, "", kit::InkText(40),
                        {.anchor = Anchor::Right, .at = {-110, 60}, .pivot = Anchor::Right});
  _buyButton = kit::Button(panel, "", kit::Green, {.name = "BuyPiggyBank"});
  _buyButton->SetClickSound("ui/purchase_tap");
  _buyButton->OnClick([this] { OnClick(); });
}

void PiggyPromotion::BuildInfo() {
  // A child of the scene and not of the bank's popup, so it can show while `_mainPanel` is
  // switched off.
  _infoScreen = kit::Group(*this, {.active = false});
  _infoScreen->Stretch();
  kit::Dimmer(*_infoScreen);
  _infoScreenImage =
      kit::Picture(*_infoScreen, "", {.width = kInfoPosterSize.x, .height = kInfoPosterSize.y});
  // The offset is -1147 / 2 - 110 = -683.5.
  kit::Button(*_infoScreen, "Got it", kit::Green,
              {.name = "CloseInfo", .at = {0, -kInfoPosterSize.y / 2 - kInfoButtonBelow}})
      .OnClick([this] { CloseInfo(); });
}

void PiggyPromotion::OnCreate() {
  _timer = Make<CountDownTimer>();
  _timer->OnTimesUp.Subscribe(*this, [this] { ClosePromotionPopup(); });
}

void PiggyPromotion::OnStart() { kit::Bump(*_bubble); }

void PiggyPromotion::SetPiggyPromotionData(PromotionPtr promotion) {
  _promotion = std::move(promotion);
  // Without a store item there is no price to show and nothing to buy, so the popup closes before
  // any of the data is read.
  if (!_promotion || !_promotion->storeItem) {
    ClosePromotionPopup();
    return;
  }
  const Promotion& bank = *_promotion;
  _timer->StartTimer(SaturatedInt(bank.durationLeft));
  _timerView->StartTimer(*_timer);
  _buyButton->SetCaption(bank.storeItem->price);
  _bubbleText->SetText(WithThousands(bank.currentCashSum));
  _maxText->SetText(WithThousands(bank.maxCashAmount));
  // The cap counts as at least 1, so that a cap of 0 does not divide by zero. With 2500 saved of
  // 10000 the bar stands at 0.25.
  const float max = static_cast<float>(std::max(bank.maxCashAmount, 1));
  _slider->SetValue(static_cast<float>(bank.currentCashSum) / max);
  _fullImage->SetActive(bank.currentCashSum == bank.maxCashAmount);
  _infoScreenImage->SetSprite(PromotionPopups::AssetPicture(*this, bank.assets.poster));
  // These come last, so that a popup closed for missing data above never starts to listen for
  // purchases.
  Get<DataManager>().handlePurchaseComplete.Subscribe(*this, &PiggyPromotion::OnPurchaseComplete);
  _purchaseCompletePrefab->PopupClosed.Subscribe(*this, &PiggyPromotion::OnPurchaseSuccessClosed);
}

// The poster stands in the bank's place, so that the bank's title and close do not show around it.
void PiggyPromotion::OpenInfo() {
  _mainPanel->SetActive(false);
  kit::PopIn(*_infoScreen);
}

void PiggyPromotion::CloseInfo() {
  _infoScreen->SetActive(false);
  kit::PopIn(*_mainPanel);
}

// The store sells the bank's current sum as the item's cash.
void PiggyPromotion::OnClick() {
  // No promotion is held until `SetPiggyPromotionData` has brought one, and a press before that
  // does nothing.
  if (!_promotion) return;
  _purchase.Start(Get<DataManager>(), _promotion);
}

void PiggyPromotion::OnPurchaseComplete(bool success, const StoreItem* item) {
  // Asked before success is looked at, so that a failed purchase reaches `_purchase` as well. A
  // result it does not claim goes no further here.
  if (!_purchase.TakeResult(item)) return;
  if (!success || !item) return;
  // Kept as a number, because the flight starts in a later call, once the success list has closed.
  _boughtCoins = item->coins;
  _purchaseCompletePrefab->SetActive(true);
  _purchaseCompletePrefab->SetData(*item);
}

// The success list locked the home as it closed; the countdown may close the popup mid-flight.
Task<> PiggyPromotion::OnPurchaseSuccessClosed() {
  const HomeLockRelease release(*this, kLockName);
  _mainPanel->SetActive(false);
  // A purchase without coins skips both the flight and its two seconds, and closes straight away.
  if (_boughtCoins > 0) {
    purchase_flights::FlyCash(*this, _boughtCoins);
    co_await WaitMs(kFlightMs);
  }
  ClosePromotionPopup();
}

Task<> PiggyPromotion::ClosePromotionPopup() {
  if (std::exchange(_isClosing, true)) co_return;
  // Both events are dropped before the wait below, so that neither the countdown nor a late
  // purchase result acts on a popup that is already closing. The timer is tested because it exists
  // only from `OnCreate` on.
  if (_timer) _timer->OnTimesUp.Unsubscribe(*this);
  Get<DataManager>().handlePurchaseComplete.Unsubscribe(*this);
  // Behind the info poster, or after a purchase, the bank is already hidden; the pop-out is then
  // skipped and the scene goes at once.
  if (_mainPanel->IsActiveSelf()) co_await kit::PopOut(*this);
  PromotionPopups::Hide(*this, kSceneName, _closed);
}

}  // namespace mm
