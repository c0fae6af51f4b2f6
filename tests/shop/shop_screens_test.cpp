#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "app/stand_ins/test_sheet_host.h"
#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "engine/scene/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "home/balances/cash_balance_manager.h"
#include "home/main_scene/toggle_type.h"
#include "home/screen/home_manager.h"
#include "home/widgets/loader_object_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/buttons.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "shop/ads/ad_items_container.h"
#include "shop/offers/first_time_offer_popup.h"
#include "shop/offers/shop_bundle.h"
#include "shop/promotions/promotion_popups.h"
#include "shop/promotions/promotion_scene_popup.h"
#include "shop/screen/new_shop.h"
#include "shop/screen/shop_cards.h"
#include "shop/screen/shop_manager.h"
#include "shop/success/purchase_success.h"
#include "tests/home/probe.h"
#include "tests/support/home_player.h"

namespace mm {
namespace {

constexpr int kStartCash = 1250;
constexpr char kCashKey[] = "com.quarble.cash.a";
constexpr int kCashCoins = 800;
constexpr char kBuyCash[] = "Buy.com.quarble.cash.a";
constexpr int kTurnPriority = 50;
// More than the shop's list holds, with its promotions.
constexpr size_t kMostCards = 20;

class ShopScreens : public testing::Test {
 protected:
  ShopScreens() {
    app.Prefs().SetInt("cash", kStartCash);
    app.Prefs().SetInt("is_promotions_unlock", 1);
  }

  // The second start has the ad offers and the promotions of the first.
  void StartWithOffers() {
    StartOnHome(app);
    app.Restart();
    ASSERT_TRUE(UntilHomeIsFree(app));
  }
  // Starts the app again on the home and stops at its first frame, where the shop tab is made.
  Ref<ShopManager> RelaunchToTheHomesFirstFrame() {
    StartOnHome(app);
    app.Stop();
    app.Start();
    EXPECT_TRUE(app.WaitFor([&] { return app.Find<ShopManager>().IsAlive(); }));
    return app.Find<ShopManager>();
  }
  void OpenShopTab() {
    app.Tap("ShopTab");
    app.Wait(1.5f);
  }
  // Brings the cash pile to the middle of the shop in front.
  void ScrollToCash() {
    app.Wait(0.5f);
    std::vector<Node*> buttons = app.Stage().Collect(
        [](Node& node) { return node.IsNamed(kBuyCash) && node.IsActiveInHierarchy(); });
    ASSERT_FALSE(buttons.empty());
    auto* scroll = buttons.back()->FindAncestor<ScrollView>();
    scroll->SetOffset(scroll->OffsetToCenter(*buttons.back()));
    app.Wait(0.5f);
  }
  // Buys with `buy` in the popup `scene`, once it is up, and claims the purchase.
  void BuyIn(const char* scene, const char* buy) {
    app.Until(scene);
    if (std::string_view(buy) == kBuyCash) ScrollToCash();
    app.Tap(buy);
    app.Tap("TestBuy");
    app.Tap("ClaimPurchase");
  }
  // Claims the success list and waits until the contents have flown and the home is free.
  void ClaimAndSettle() {
    app.Tap("ClaimPurchase");
    EXPECT_TRUE(UntilHomeIsFree(app));
  }
  int CashGained() const { return Hub().UserData().cash - kStartCash; }
  bool IsShopLoaderUp() const {
    for (LoaderObjectManager* loader : app.Find<ShopManager>()->FindAll<LoaderObjectManager>()) {
      if (loader->IsActiveSelf()) return true;
    }
    return false;
  }
  bool IsPopupLoaderUp() const {
    const std::vector<LoaderObjectManager*> loaders = app.Stage().FindAll<LoaderObjectManager>();
    return std::ranges::any_of(loaders, [](auto* loader) { return loader->IsActiveSelf(); });
  }
  PromotionPtr LivePromotion(bool banked) const {
    for (const PromotionPtr& promotion : app.Get<PromotionManager>().GetPromotions()) {
      if (promotion->IsBanked() == banked) return promotion;
    }
    return nullptr;
  }
  DataManager& Hub() const { return app.Get<DataManager>(); }

  Harness app;
};

TEST(ShopTexts, NumbersArtAndTimesFollowTheirRules) {
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {"999", "999"}, {"25000", "25,000"}, {"1234567", "1,234,567"}, {"Free", "Free"}}) {
    EXPECT_EQ(ShopBundleItem::SetCommaToAmount(text), shown);
  }
  for (const auto& [coins, pile] : std::vector<std::pair<int, std::string>>{
           {5000, "basic"}, {5001, "medium"}, {25000, "medium"}, {25001, "large"}}) {
    EXPECT_EQ(ShopBundleItem::SetPropperCashImgByAmount(coins), pile) << coins;
  }
  for (const auto& [seconds, shown] : std::vector<std::pair<int, std::string>>{
           {3600, "60m"}, {7200, "2h"}, {86400, "24h"}, {90, "1m"}}) {
    EXPECT_EQ(PurchaseSuccessItem::GetHoursOrMinutesBySeconds(seconds), shown) << seconds;
  }
  EXPECT_EQ(PurchaseSuccessItem::AmountText(RewardRowKind::NewDeck, 1, 5), "New Deck");
  EXPECT_EQ(PurchaseSuccessItem::AmountText(RewardRowKind::BoardMultiplier, 1, 5), "");
  EXPECT_EQ(PromotionScenePopup::AmountLeftText(-1), "");
  EXPECT_EQ(PromotionScenePopup::AmountLeftText(1), "Only 1 Left!");
  const BundleItem::Art bundleC = BundleItem::ArtForKey("com.quarble.bundle.c");
  EXPECT_EQ(std::tuple(bundleC.picture, bundleC.valueBadge, bundleC.idleAnimation),
            std::tuple(2, 2, 1));
  EXPECT_EQ(BundleItem::ArtForKey("com.quarble.special.welcome").picture, -1);
  // Art that is missing skips its row rather than reading past the pictures.
  EXPECT_FALSE(PurchaseSuccessItem::RewardSprite(RewardRowKind::Cards, 6));
  EXPECT_FALSE(PurchaseSuccessItem::RewardSprite(RewardRowKind::GiftBox, 0));
}

// The shop's list from top to bottom: each card's kind, where the column put it and how many nodes
// it holds.
std::vector<std::tuple<std::string, Vec2, size_t>> ListedCards(ShopManager& shop) {
  std::vector<std::tuple<std::string, Vec2, size_t>> cards;
  for (Node* card : shop.FindAll<NewShop>().front()->Children())
    cards.emplace_back(typeid(*card).name(), card->Position(), card->FindAll<Node>().size());
  return cards;
}

// The home's first frame is the launch's longest, and the tab's page is not on screen in it or
// soon after; the tab's icon already beckons there for the ad that can be watched, and the list,
// laid out a card a frame from the frame after the Decks tab's grid, is the list laid out at once,
// without starting the icon's motion over.
TEST_F(ShopScreens, TheTabsListIsLaidOutACardAFrameAfterTheHomesFirstAsItIsAtOnce) {
  const Ref<ShopManager> shop = RelaunchToTheHomesFirstFrame();
  ASSERT_TRUE(shop.IsAlive());
  const Node& icon = dynamic_cast<ToggleType&>(app.Until("ShopTab")).Icon();
  const std::vector<Node*>& cards = shop->FindAll<NewShop>().front()->Children();
  app.Step();
  EXPECT_TRUE(cards.empty()) << "begun in the Decks tab's frame";
  while (shop->FindAll<AdItemsContainer>().empty() && cards.size() < kMostCards) {
    const size_t before = cards.size();
    app.Step();
    EXPECT_EQ(cards.size(), before + 1);
  }
  EXPECT_NE(icon.Rotation(), 0) << "the icon's beckoning started over";
  for (size_t frame = 0; frame < kMostCards; ++frame) {
    const size_t before = cards.size();
    app.Step();
    EXPECT_LE(cards.size(), before + 1);
  }
  const auto overFrames = ListedCards(*shop);
  EXPECT_FALSE(shop->FindAll<CashGridNewShop>().empty());
  ASSERT_FALSE(shop->FindAll<BundleItem>().empty());
  for (BundleItem* bundle : shop->FindAll<BundleItem>())
    EXPECT_FALSE(bundle->FindAll<ShopBundleItem>().empty()) << "a bundle's card holds nothing";
  Hub().HandleShopRefreshData.Raise();
  app.Step();
  EXPECT_EQ(ListedCards(*shop), overFrames);
  ASSERT_TRUE(UntilHomeIsFree(app));
  OpenShopTab();
  ScrollToCash();
  app.Tap(kBuyCash);
  app.Tap("TestBuy");
  ClaimAndSettle();
  EXPECT_EQ(CashGained(), kCashCoins);
}

// Shown while its list is still being laid out, the tab lays it out whole at once, and what was
// left for the frames after adds nothing to it.
TEST_F(ShopScreens, TheTabShownWhileItsListIsLaidOutShowsItWhole) {
  const Ref<ShopManager> shop = RelaunchToTheHomesFirstFrame();
  ASSERT_TRUE(shop.IsAlive());
  for (int frame = 0; frame < 3; ++frame)
    app.Step();
  ASSERT_TRUE(shop->FindAll<CashGridNewShop>().empty());
  shop->ToggleScreenVisibilityState(true);
  app.Step();
  const auto shown = ListedCards(*shop);
  EXPECT_FALSE(shop->FindAll<CashGridNewShop>().empty());
  app.Wait(1);
  EXPECT_EQ(ListedCards(*shop), shown);
  Hub().HandleShopRefreshData.Raise();
  app.Step();
  EXPECT_EQ(ListedCards(*shop), shown);
}

TEST_F(ShopScreens, ABundlesCardOfNoPackIsLeftOut) {
  StartOnHome(app);
  auto& item = app.Stage().Add<ShopBundleItem>();
  for (const int cardId : {0, 99, std::numeric_limits<int>::min()}) {
    const StoreCard card{.cardId = cardId, .amount = 1};
    EXPECT_FALSE(item.SetItemData(nullptr, &card, 0, BundleType::Generic)) << cardId;
  }
}

TEST_F(ShopScreens, ACashPileBoughtOnTheTabIsCreditedOnceShownAndTheHomeIsFreedAfter) {
  StartOnHome(app);
  OpenShopTab();
  ScrollToCash();
  app.Tap(kBuyCash);
  // The test sheet names what is bought as the shop does, beside its store key.
  app.Until("TestBuy");
  const std::vector<Text*> lines = app.Find<TestSheetHost>()->FindAll<Text>();
  EXPECT_TRUE(std::ranges::any_of(lines, [](const Text* text) {
    return text->GetText().find("Pocket Money  $0.99\ncom.quarble.cash.a") != std::string::npos;
  }));
  app.Tap("TestBuy");
  app.Until("PurchaseSuccess/\"800\"");
  EXPECT_FALSE(IsShopLoaderUp());
  app.Tap("ClaimPurchase");
  app.Wait(0.6f);
  EXPECT_TRUE(app.Find<HomeManager>()->IsHomeInteractionLocked()) << "the cash is still flying";
  EXPECT_TRUE(UntilHomeIsFree(app));
  EXPECT_EQ(CashGained(), kCashCoins);
  EXPECT_FALSE(app.Find<HomeManager>()->IsHomeInteractionLocked());
}

TEST_F(ShopScreens, ACancelledOrDeclinedPurchaseCreditsNothingAndLeavesTheShopLive) {
  StartOnHome(app);
  OpenShopTab();
  ScrollToCash();
  for (const char* answer : {"TestCancel", "TestFail"}) {
    app.Tap(kBuyCash);
    app.Tap(answer);
    app.Wait(0.5f);
    EXPECT_FALSE(IsShopLoaderUp()) << answer;
    EXPECT_FALSE(app.Sees("PurchaseSuccess")) << answer;
  }
  EXPECT_EQ(CashGained(), 0);
  app.Tap(kBuyCash);
  app.Tap("TestBuy");
  app.Until("ClaimPurchase");
}

TEST_F(ShopScreens, AResultWhileTheTabIsHiddenTakesTheTabsLoaderDown) {
  StartOnHome(app);
  app.Find<ShopManager>()->ActiveLoader();
  Hub().BuyStoreItem(kCashKey);
  app.Tap("TestCancel");
  app.Wait(0.2f);
  EXPECT_FALSE(IsShopLoaderUp());
}

TEST_F(ShopScreens, TheFirstTimeOfferCanBeBoughtAfterACancelAndFliesItsContentsHome) {
  StartOnHome(app);
  app.Get<WexaMain>().LoadScene("FirstTimeOfferPopup");
  app.Tap("BuyBundle");
  app.Tap("TestCancel");
  app.Wait(0.5f);
  EXPECT_TRUE(app.Find<ShopBundle>()->buyButton->IsInteractable());
  app.Tap("BuyBundle");
  app.Tap("TestBuy");
  app.Tap("ClaimPurchase");
  EXPECT_TRUE(UntilHomeIsFree(app));
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("FirstTimeOfferPopup"));
  EXPECT_EQ(CashGained(), 4000);

  // A payer's catalogue has no special offer any more, and the popup closes at once.
  app.Get<WexaMain>().LoadScene("FirstTimeOfferPopup");
  app.Wait(1);
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("FirstTimeOfferPopup"));
}

TEST_F(ShopScreens, TheFirstTimeOfferRaisesTheHomesCashPillWhereItStands) {
  StartOnHome(app);
  const Node& homeCash = *app.Find<HomeManager>()->cashBalanceManager;
  for (Vec2i size : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
    app.Application().Display().SetWindowSize(size);
    app.Wait(0.1f);
    app.Get<WexaMain>().LoadScene("FirstTimeOfferPopup");
    app.Wait(1);
    auto& popup = *app.Find<FirstTimeOfferPopupManager>();
    const Rect raised = popup.FindAll<CashBalanceManager>().front()->GlobalBounds();
    EXPECT_EQ(raised.Center(), homeCash.GlobalBounds().Center()) << size.x << "x" << size.y;
    EXPECT_EQ(raised.Size(), homeCash.GlobalBounds().Size());
    popup.CloseButtonPressed();
    app.Wait(1);
  }
}

TEST_F(ShopScreens, APackRowCountsEveryPackThatWasCredited) {
  StartOnHome(app);
  auto& success = app.Stage().Add<PurchaseSuccess>();
  success.SetActive(true);
  success.SetData({.coins = 0, .packs = {{.packId = 2, .amount = 3}}});
  app.Wait(1);
  EXPECT_TRUE(app.Sees("PurchaseSuccess/\"x15\""));
}

TEST_F(ShopScreens, AnOwnerThatFinishesAtOnceWhenTheListClosesLeavesTheHomeFree) {
  StartOnHome(app);
  HomeManager& home = *app.Find<HomeManager>();
  auto& success = app.Stage().Add<PurchaseSuccess>();
  success.PopupClosed.Subscribe(home, [&home] { home.ManualLock("Purchase success", false); });
  success.SetActive(true);
  success.SetData({.coins = 500});
  app.Tap("ClaimPurchase");
  app.Wait(1);
  EXPECT_FALSE(home.IsHomeInteractionLocked());
  EXPECT_FALSE(success.IsActiveSelf());
}

// The back key closes a popup in front while what it sold still flies home; the flight's last
// step, which lets the home go, must not be lost with it.
TEST_F(ShopScreens, APopupClosedWhileItsPurchaseFliesHomeStillFreesTheHome) {
  StartWithOffers();
  const PromotionPtr promotion = LivePromotion(false);
  ASSERT_TRUE(promotion);
  const struct {
    const char* scene;
    std::function<void()> open;
    const char* buy;
  } kPopups[] = {
      {"ShopPopupScene", [this] { app.Tap("CashButton"); }, kBuyCash},
      {"PromotionScene",
       [&] {
         PromotionPopups::Open(Hub(), promotion->promotionId, PromotionPopups::Opening::Immediate);
       },
       "BuyPromotion"},
  };
  for (const auto& popup : kPopups) {
    popup.open();
    BuyIn(popup.scene, popup.buy);
    app.Wait(0.5f);
    HomeManager& home = *app.Find<HomeManager>();
    ASSERT_TRUE(home.IsHomeInteractionLocked()) << popup.scene << ": the cash is still flying";
    app.PressKey(Key::Escape);
    app.Wait(1);
    EXPECT_FALSE(app.Stage().Scenes().IsLoaded(popup.scene)) << popup.scene;
    EXPECT_TRUE(UntilHomeIsFree(app)) << popup.scene;
  }
}

// A turn of the home may send the player to the shop, as a party's variant choice does when the
// cash runs short, or show an offer. What is bought there must leave the home locked to that turn,
// which frees it when it ends: else the player could leave the turn's screen, and nobody would end
// it.
TEST_F(ShopScreens, APurchaseDuringAHomeTurnLeavesTheHomeToThatTurn) {
  StartWithOffers();
  const PromotionPtr promotion = LivePromotion(false);
  ASSERT_TRUE(promotion);
  HomeManager& home = *app.Find<HomeManager>();
  const auto openShop = [&] { home.homePromotionsManager->ShowShopOnCashNotEnough(); };
  const struct {
    const char* scene;
    std::function<void()> open;
    const char* buy;
  } kPurchases[] = {
      {"ShopPopupScene", openShop, kBuyCash},
      {"PromotionScene",
       [&] {
         PromotionPopups::Open(Hub(), promotion->promotionId, PromotionPopups::Opening::Immediate);
       },
       "BuyPromotion"},
  };
  std::vector<int> turns;
  for (const auto& purchase : kPurchases) {
    Probe& turn = home.Add<Probe>(kTurnPriority, turns);
    turn.RequestHomeAction(true);
    home.ManualLock("test", true);
    purchase.open();
    BuyIn(purchase.scene, purchase.buy);
    ASSERT_TRUE(app.WaitFor([&] { return !app.Sees(purchase.scene); })) << purchase.scene;
    app.Wait(3);
    EXPECT_TRUE(home.IsHomeInteractionLocked()) << purchase.scene;
    turn.HomeActionResolved();
    EXPECT_TRUE(UntilHomeIsFree(app)) << purchase.scene;
    turn.Destroy();
  }
}

// A turn may also wait with the home free, as a lesson that waits for the player to come home
// does. A purchase made meanwhile took the lock itself, and gives it back.
TEST_F(ShopScreens, APurchaseDuringATurnThatLeftTheHomeFreeGivesTheHomeBack) {
  StartWithOffers();
  HomeManager& home = *app.Find<HomeManager>();
  std::vector<int> turns;
  Probe& turn = home.Add<Probe>(kTurnPriority, turns);
  turn.RequestHomeAction(true);
  ASSERT_TRUE(app.WaitFor([&] { return !turns.empty(); }));
  ASSERT_FALSE(home.IsHomeInteractionLocked());
  home.homePromotionsManager->ShowShopOnCashNotEnough();
  BuyIn("ShopPopupScene", kBuyCash);
  ASSERT_TRUE(app.WaitFor([&] { return !app.Sees("ShopPopupScene"); }));
  app.Wait(3);
  EXPECT_FALSE(home.IsHomeInteractionLocked());
  turn.HomeActionResolved();
}

TEST_F(ShopScreens, APromotionPopupSellsOnlyItsOwnItemAndClosesForAnUnknownId) {
  StartWithOffers();
  EXPECT_FALSE(PromotionPopups::Open(Hub(), 987654, PromotionPopups::Opening::Immediate));
  const PromotionPtr promotion = LivePromotion(false);
  ASSERT_TRUE(promotion);
  ASSERT_TRUE(
      PromotionPopups::Open(Hub(), promotion->promotionId, PromotionPopups::Opening::Immediate));
  app.Until("BuyPromotion");
  Hub().BuyStoreItem(kCashKey);
  app.Tap("TestBuy");
  app.Wait(1);
  EXPECT_FALSE(app.Sees("ClaimPurchase"));
  EXPECT_EQ(CashGained(), kCashCoins);

  app.Tap("BuyPromotion");
  app.Tap("TestBuy");
  ClaimAndSettle();
  EXPECT_EQ(CashGained(), kCashCoins + promotion->storeItem->coins);
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("PromotionScene"));

  app.Get<WexaMain>().LoadScene("PromotionScene");
  app.Until("BuyPromotion");
  app.Find<PromotionScenePopup>()->SetPromotionPopupData(987654, {});
  app.Wait(1);
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("PromotionScene"));
}

TEST_F(ShopScreens, AFullPiggyBankIsSoldForItsWholeSumAndTheHomeIsFreedAfter) {
  StartWithOffers();
  const PromotionPtr bank = LivePromotion(true);
  ASSERT_TRUE(bank);
  bank->currentCashSum = bank->maxCashAmount;
  PromotionPopups::Open(Hub(), bank->promotionId, PromotionPopups::Opening::Immediate);
  app.Until("FullSticker");
  app.Tap("BuyPiggyBank");
  app.Tap("TestBuy");
  ClaimAndSettle();
  EXPECT_EQ(CashGained(), bank->maxCashAmount);
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("PiggyPromotionScene"));
}

// A bank that ends past the range of a timer's seconds counts down from the most that it holds.
TEST_F(ShopScreens, APiggyBankThatEndsInCenturiesStaysOpen) {
  StartWithOffers();
  const PromotionPtr bank = LivePromotion(true);
  ASSERT_TRUE(bank);
  bank->endDate.reset();
  bank->durationLeft = 2.3e9f;
  PromotionPopups::Open(Hub(), bank->promotionId, PromotionPopups::Opening::Immediate);
  app.Until("BuyPiggyBank");
  app.Wait(2);
  EXPECT_TRUE(app.Stage().Scenes().IsLoaded("PiggyPromotionScene"));
}

// Both popups show a loader while the store answers, and are live again once it has declined.
TEST_F(ShopScreens, APromotionPopupWaitsForTheStoreAndIsLiveAgainAfterACancel) {
  StartWithOffers();
  for (const bool banked : {true, false}) {
    const PromotionPtr promotion = LivePromotion(banked);
    ASSERT_TRUE(promotion) << banked;
    if (banked) promotion->currentCashSum = promotion->maxCashAmount;
    PromotionPopups::Open(Hub(), promotion->promotionId, PromotionPopups::Opening::Immediate);
    const char* buy = banked ? "BuyPiggyBank" : "BuyPromotion";
    app.Until(buy);
    app.Tap(buy);
    app.Until("TestCancel");
    EXPECT_TRUE(IsPopupLoaderUp()) << banked;
    app.Tap("TestCancel");
    app.Wait(0.5f);
    EXPECT_FALSE(IsPopupLoaderUp()) << banked;
    EXPECT_FALSE(app.Sees("PurchaseSuccess")) << banked;
    app.Tap("CloseButton");
    EXPECT_TRUE(UntilHomeIsFree(app)) << banked;
  }
  EXPECT_EQ(CashGained(), 0);
}

TEST_F(ShopScreens, AShopAdOfferPaysOnceAndThenCountsDown) {
  StartWithOffers();
  OpenShopTab();
  app.Tap("WatchShopAd");
  app.Tap("TestWatch");
  EXPECT_TRUE(UntilHomeIsFree(app));
  EXPECT_EQ(CashGained(), 150);
  OpenShopTab();
  EXPECT_TRUE(app.Sees("\"Next free in\""));
}

TEST_F(ShopScreens, TheRefillBuysCardsWithExactlyItsCostOrElseOpensTheShop) {
  app.Prefs().SetInt("cards", 2);
  app.Prefs().SetInt("cash", 400);
  StartOnHome(app);
  app.Tap("HomeCardsTimer");
  app.Tap("RefillButton");
  EXPECT_TRUE(UntilHomeIsFree(app));
  EXPECT_EQ(Hub().UserData().cards, 5);
  EXPECT_EQ(Hub().UserData().cash, 0);

  Hub().setCards(2);
  app.Find<HomeManager>()->homePlayManager->CheckCardsAndAdjustStatus();
  app.Tap("HomeCardsTimer");
  app.Tap("RefillButton");
  app.Until("ShopPopupScene");
  EXPECT_TRUE(app.Stage().Scenes().IsLoaded("RefillPopupScene"));
  ScrollToCash();
  app.Tap(kBuyCash);
  app.Tap("TestBuy");
  ClaimAndSettle();
  EXPECT_FALSE(app.Stage().Scenes().IsLoaded("RefillPopupScene"));
  EXPECT_EQ(Hub().UserData().cash, kCashCoins);
}

}  // namespace
}  // namespace mm
