/*
 * Shows a promotion's poster, sells it, then plays out what was bought. Build makes the nodes,
 * OnStart subscribes to the countdown and the purchase results, and SetPromotionPopupData fills
 * the poster or closes at once. A matching success brings up the success list; when that closes,
 * OnPurchaseSuccessClosed either ends the popup or starts ShowContents, which flies one kind of
 * content after another and hands over to OpenGifts. These routes meet in ClosePromotionPopup,
 * whose body runs only once.
 */
#include "shop/promotions/promotion_scene_popup.h"

#include <cmath>

#include "cards/decks_screen/decks_screen_manager.h"
#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "engine/core/waits.h"
#include "home/gift/gift.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_lock_release.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/loader_object_manager.h"
#include "kit/kit.h"
#include "meta/vip_board/home/vip_league_button_manager.h"
#include "shop/promotions/promotion_popups.h"
#include "shop/screen/shop_manager.h"
#include "shop/success/purchase_flights.h"
#include "shop/success/purchase_success.h"

namespace mm {
namespace {

constexpr char kSceneName[] = "PromotionScene";
constexpr char kLockName[] = "Purchase success";
constexpr int kFlightMs = 2000;
constexpr int kStepMs = 250;
constexpr int kDeckMs = 1000;
constexpr Vec2 kPosterSize{860, 1147};

}  // namespace

std::string PromotionScenePopup::AmountLeftText(int purchaseAmount) {
  // The count -1 means no limit, and the empty text it gives makes SetPromotionPopupData hide the
  // pill. Any other count is printed: 3 gives "Only 3 Left!".
  if (purchaseAmount == -1) return {};
  return "Only " + std::to_string(purchaseAmount) + " Left!";
}

void PromotionScenePopup::Build() {
  kit::Dimmer(*this);
  _mainPanel = kit::Group(*this, {.at = {0, 90}, .width = kPosterSize.x, .height = kPosterSize.y});
  BuildPoster(*_mainPanel);
  // The loader and the success list hang on the scene, not on the main panel, so hiding the panel
  // leaves them alone.
  loaderObject = Add<LoaderObjectManager>();
  loaderObject->SetActive(false);
  // Has to follow BuildPoster and the loader's creation: handed over earlier, both refs would be
  // empty and the purchase would skip them silently.
  _purchase.ShowWaitWith(closeButton, loaderObject);
  _purchaseCompletePrefab = Add<PurchaseSuccess>();
  SetBackAction([this] { ClosePromotionPopup(); });
}

void PromotionScenePopup::BuildPoster(Node& panel) {
  kit::Glow(panel, kit::Pink.top.WithAlpha(0.5f), {.width = 1300});
  kit::Panel(panel, kit::Surface::Frame,
             {.width = kPosterSize.x + 40, .height = kPosterSize.y + 40});
  promotionImage = kit::Picture(panel, "", {.width = kPosterSize.x, .height = kPosterSize.y});
  _title = kit::Label(panel, "", kit::TitleText(80), {.at = {0, 200}, .width = 700});
  timer = Placed(panel.Add<TimerRemainningTime>(),
                 {.anchor = Anchor::Top, .at = {0, -40}, .width = 260, .height = 70});
  amountLeft =
      kit::TagPill(panel, "", {.anchor = Anchor::Bottom, .at = {0, 0}, .width = 380, .height = 70});
  _buyButton = kit::Button(panel, "", kit::Green,
                           {.name = "BuyPromotion",
                            .anchor = Anchor::Bottom,
                            .at = {0, -130},
                            .width = 460,
                            .height = 150});
  _buyButton->SetClickSound("ui/purchase_tap");
  _buyButton->OnClick([this] { BuyPromotion(); });
  kit::Pulse(*_buyButton, 0.04f, 1.4f);
  closeButton = kit::CloseButton(panel, {.anchor = Anchor::TopRight, .at = {-10, -10}});
  closeButton->OnClick([this] { ClosePromotionPopup(); });
}

// A promotion opened again while its popup shows has nothing more to show.
void PromotionScenePopup::OnCreate() {
  if (Scenes().Loaded(kSceneName).Get() != this) Destroy();
}

void PromotionScenePopup::OnStart() {
  Get<DataManager>().handlePurchaseComplete.Subscribe(*this,
                                                      &PromotionScenePopup::OnPurchaseComplete);
  timer->OnTimerEnded.Subscribe(*this, [this] { ClosePromotionPopup(); });
  _purchaseCompletePrefab->PopupClosed.Subscribe(*this,
                                                 &PromotionScenePopup::OnPurchaseSuccessClosed);
  kit::PopIn(*_mainPanel);
}

void PromotionScenePopup::SetPromotionPopupData(int promotionId, std::function<void()> closeBoard) {
  _promotion = PromotionPopups::FindLive(*this, promotionId);
  if (!_promotion || !_promotion->storeItem) {
    ClosePromotionPopup();
    return;
  }
  const Promotion& promotion = *_promotion;
  // Rounded up, so 59.2 starts the timer at 60 and the countdown does not end ahead of the
  // promotion.
  timer->StartTimer(std::ceil(promotion.durationLeft));
  _buyButton->SetCaption(promotion.storeItem->price);
  const std::string left = AmountLeftText(promotion.purchaseAmount);
  // The pill is the text's parent; switching off the text alone would leave an empty pill on the
  // poster.
  amountLeft->Parent()->SetActive(!left.empty());
  amountLeft->SetText(left);
  const std::string poster = PromotionPopups::AssetPicture(*this, promotion.assets.poster);
  promotionImage->SetSprite(poster);
  _title->SetText(promotion.name);
  // The name stands in for the poster and shows only when no picture was found.
  _title->SetActive(poster.empty());
  _closeBoard = std::move(closeBoard);
}

void PromotionScenePopup::BuyPromotion() {
  if (!_promotion) return;
  _purchase.Start(Get<DataManager>(), _promotion);
}

void PromotionScenePopup::OnPurchaseComplete(bool success, const StoreItem* item) {
  // Asked before success is looked at, because TakeResult also ends the wait: a failed purchase
  // must hide the loader and free the close button too.
  if (!_purchase.TakeResult(item)) return;
  if (!success || !item) return;
  // Remembered until the popup closes, whichever way that happens, so that ClosePromotionPopup
  // looks for a new deck only after a purchase.
  _purchaseSuccess = true;
  _purchaseCompletePrefab->SetActive(true);
  _purchaseCompletePrefab->SetData(*item);
  const auto shop = Find<ShopManager>();
  if (shop && shop->IsScreenVisibilityOn())
    Find<MainSceneManager>()->bottomBarManager->OnHomeButtonPressed();
}

void PromotionScenePopup::OnPurchaseSuccessClosed() {
  // Copied here and passed on by value, because ShowContents is not awaited and goes on after this
  // method and its locals are gone.
  const StoreItem item = *_promotion->storeItem;
  // With the panel already hidden, ClosePromotionPopup skips the pop-out animation.
  _mainPanel->SetActive(false);
  if (Scenes().IsLoaded("GamesPort")) {
    // The routes that return early let the home go themselves, since the release guard exists only
    // inside ShowContents.
    ReleaseHome();
    ClosePromotionPopup();
    return;
  }
  if (Scenes().IsLoaded("Board") && _closeBoard) _closeBoard();
  // One entry per box, as OpenGifts opens one box per entry: two of gift 7 and one of gift 9 give
  // 7, 7, 9.
  for (const StoreGift& gift : item.gifts) {
    for (int box = 0; box < gift.amount; ++box)
      giftsIdsList.push_back(gift.giftId);
  }
  if (Scenes().IsLoaded("ShopPopupScene")) {
    ReleaseHome();
    ClosePromotionPopup();
    return;
  }
  ShowContents(item);
}

// The success list locked the home as it closed; the back key or the countdown may close the
// popup before the contents have flown and the last gift is opened.
Task<> PromotionScenePopup::ShowContents(StoreItem item) {
  using namespace purchase_flights;
  // Lives in the coroutine's frame, so it goes when the task finishes or is torn down midway.
  // OpenGifts is awaited below and therefore falls within its life.
  const HomeLockRelease release(*this, kLockName);
  auto& hub = Get<DataManager>();
  Find<MainSceneManager>()->bottomBarManager->OnHomeButtonPressed();
  if (item.coins > 0) {
    FlyCash(*this, item.coins);
    co_await WaitMs(kFlightMs);
  }
  // Packs go one at a time. Cash and two packs take 2000 + 2 * (250 + 2000) = 6500 ms before the
  // first card flies.
  for (const StorePack& pack : item.packs) {
    co_await WaitMs(kStepMs);
    FlyCards(*this, pack.packId - 1, hub.GetCardsAmountReturn());
    co_await WaitMs(kFlightMs);
  }
  for (const StoreCard& card : item.cards) {
    co_await WaitMs(kStepMs);
    FlyCards(*this, card.cardId - 1, card.amount);
    co_await WaitMs(kFlightMs);
  }
  if (item.diceAmount > 0) {
    co_await WaitMs(kStepMs);
    // The button manager may be missing; then only the animation is skipped and the waits stay the
    // same.
    if (const auto vip = Find<VipHomeManager>(); vip && vip->vipLeagueButtonManager)
      vip->vipLeagueButtonManager->AnimateDiceRewardCollect(item.diceAmount);
    co_await WaitMs(kFlightMs);
  }
  HomePlayManager& deck = *Find<HomePlayManager>();
  if (item.unlimitedCards > 0) {
    deck.PlayInfinityReward(item.unlimitedCards);
    co_await WaitMs(kDeckMs);
    deck.CheckCardsAndAdjustStatus();
  }
  if (!item.boosters.empty()) {
    co_await WaitMs(kFlightMs);
    FlyBoosters(*this, item.boosters);
  }
  if (item.type != STORE_ITEM_TYPE::CASH) Find<HomeManager>()->UpdateHomeData();
  // The boosters set off just above without a wait of their own, so this gives them time to land
  // before the first gift opens.
  co_await WaitMs(kFlightMs);
  co_await OpenGifts();
}

// The purchase held each box's cash back; opening the box banks it.
Task<> PromotionScenePopup::OpenGifts() {
  auto& hub = Get<DataManager>();
  for (_giftIndex = 0; _giftIndex < giftsIdsList.size(); ++_giftIndex) {
    const int giftId = giftsIdsList[_giftIndex];
    // Done before the box is shown, so the cash does not hang on the player claiming the box.
    hub.ClaimBankedCash(hub.getGiftBoxById(giftId).cash);
    _giftInstance = Add<Gift>();
    bool claimed = false;
    // The flag sits in the coroutine's frame, so the reference holds across the wait below.
    // Subscribing before SetGiftData means no claim can be missed.
    _giftInstance->GiftClaimed.Subscribe(*this, [&claimed] { claimed = true; });
    _giftInstance->SetGiftData(giftId);
    co_await WaitUntil([&claimed] { return claimed; });
    _giftInstance->Destroy();
  }
  ClosePromotionPopup();
}

void PromotionScenePopup::ReleaseHome() { Find<HomeManager>()->ManualUnlockOutsideTurn(kLockName); }

void PromotionScenePopup::HidePopup() { _mainPanel->SetActive(false); }

Task<> PromotionScenePopup::ClosePromotionPopup() {
  // The close button, the back key, the countdown and the last gift can all end up here; the first
  // call sets the flag and later ones return at once, so Hide is not run twice.
  if (std::exchange(_isClosing, true)) co_return;
  if (std::exchange(_purchaseSuccess, false)) Find<DecksScreenManager>()->CheckForNewDeck();
  if (_mainPanel->IsActiveSelf()) co_await kit::PopOut(*_mainPanel);
  PromotionPopups::Hide(*this, kSceneName, _closed);
}

}  // namespace mm
