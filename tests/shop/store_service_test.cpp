/*
 * Drives a simulated device and checks the player's balance, the recorded transactions and the
 * store's unconfirmed purchases. A purchase is started by store key, answered by tapping a test
 * button, and then read back from the user data and the backend. Some tests restart the device to
 * show that credits are kept and not repeated. The price and promotion tests make no purchase and
 * work on the service's lists directly.
 */
#include <gtest/gtest.h>

#include "core/analytics/event_bodies.h"
#include "platform/sdk/stand_ins/stand_in_recorders.h"
#include "platform/sdk/stand_ins/stand_in_store.h"
#include "shop/store/iap_client.h"
#include "shop/store/store_service.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

constexpr char kCashKey[] = "com.quarble.cash.a";
constexpr char kBoardKey[] = "com.quarble.board.a";
constexpr char kPiggyKey[] = "com.quarble.piggy.a";

class StoreServiceTest : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  IStoreService& Store() { return *device.Hub().StoreService; }
  int CashGained() { return device.Hub().UserData().cash - 500; }
  // A started purchase stays open until a button answers it, so the tap decides how it ends. If an
  // earlier purchase is still open, the tap answers that one first.
  void Buy(const std::string& key, const std::string& button,
           const Promotion* promotion = nullptr) {
    device.Hub().BuyStoreItem(key, promotion);
    device.Tap(button);
  }
  IAPTransactionBody LastRecord() {
    // Needs at least one recorded transaction, because back() on an empty vector is undefined.
    return backend.EventBodies<IAPTransactionBody>(EVENT_TYPE::IAP_TRANSACTION).back();
  }
  static Promotion PiggyBank() {
    return {.promotionId = 7,
            .type = PROMOTION_TYPE::BANKED,
            .purchaseAmount = 1,
            .storeItem = StoreItem{.id = 70, .store_key = kPiggyKey, .coins = 1},
            .currentCashSum = 750};
  }

  // Declared before the device, which is built on it, so it is constructed first and destroyed
  // last.
  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(StoreServiceTest, APurchaseCreditsOnceAndEndsTheSpecialOffer) {
  auto specials = [&] {
    return std::ranges::count(Store().StoreItems(), STORE_ITEM_TYPE::SPECIAL, &StoreItem::type);
  };
  ASSERT_EQ(specials(), 1);
  Buy(kCashKey, "TestBuy");
  EXPECT_EQ(CashGained(), 800);
  EXPECT_EQ(specials(), 0);
  EXPECT_TRUE(LastRecord().is_success);
  const SdkEvent purchase{"af_purchase",
                          {{"af_quantity", "1"},
                           {"af_currency", "USD"},
                           {"af_revenue", "0.99"},
                           {"af_content_type", kCashKey}}};
  // Comparing with a one-element vector also shows that the purchase was reported exactly once.
  EXPECT_EQ(device.Get<StandInAttribution>().events, std::vector{purchase});

  device.Restart();
  EXPECT_EQ(CashGained(), 800);
  EXPECT_EQ(specials(), 0);
}

TEST_F(StoreServiceTest, AFailedPurchaseCreditsNothingAndRecordsWhy) {
  Buy(kCashKey, "TestCancel");
  EXPECT_EQ(LastRecord().transaction_id, "UserCancelled");
  Buy(kCashKey, "TestFail");
  EXPECT_EQ(LastRecord().transaction_id, "PaymentDeclined");
  device.Hub().BuyStoreItem("not.registered");
  // This key leaves no button to tap, so the test waits for the failure to be recorded instead.
  device.Wait(1);
  EXPECT_EQ(LastRecord().transaction_id, "ProductUnavailable");
  EXPECT_EQ(LastRecord().store_id, -1);
  EXPECT_EQ(CashGained(), 0);
  EXPECT_EQ(device.Hub().UserData().is_payer, 0);
}

TEST_F(StoreServiceTest, APendingPromotionClaimsOnlyItsOwnResult) {
  const Promotion piggyBank = PiggyBank();
  device.Hub().BuyStoreItem(kCashKey);
  // The cash purchase is still open here, so this tap completes it: 800 cash and no promotion id.
  // The next tap completes the piggy bank, which adds its currentCashSum of 750 rather than the
  // item's 1 coin.
  Buy(kPiggyKey, "TestBuy", &piggyBank);
  EXPECT_EQ(CashGained(), 800);
  EXPECT_EQ(LastRecord().promotion_id, std::nullopt);
  device.Tap("TestBuy");
  EXPECT_EQ(CashGained(), 800 + 750);
  EXPECT_EQ(LastRecord().promotion_id, 7);
}

TEST_F(StoreServiceTest, PaidProductsThatMatchNoItemWaitUntilTheyCanBeCredited) {
  Buy(kBoardKey, "TestBuy");
  Buy(kBoardKey, "TestBuy");
  device.Restart();
  EXPECT_EQ(device.Get<StandInStore>().Unconfirmed().size(), 2u);

  const StoreItem dice{.id = 31, .store_key = kBoardKey, .diceAmount = 4};
  device.Prefs().SetString("store_settings", ToJson(std::vector{dice}));
  // The first start credits both waiting purchases, 2 x 4 = 8 dice. The second must leave the
  // total at 8, since nothing is unconfirmed any more.
  for (int start = 0; start < 2; ++start) {
    device.Restart();
    EXPECT_EQ(device.Hub().UserData().currentDiceAmount, 8);
    EXPECT_TRUE(device.Get<StandInStore>().Unconfirmed().empty());
  }
}

TEST_F(StoreServiceTest, AnItemSoldOutsideTheShopIsCreditedAndEmptyOnesAreSkipped) {
  const StoreItem dice{.id = 31, .store_key = kBoardKey, .diceAmount = 4};
  Store().InsertNonStoreItemsList({nullptr, std::make_shared<StoreItem>(dice)});
  Buy(kBoardKey, "TestBuy");
  EXPECT_EQ(device.Hub().UserData().currentDiceAmount, 4);

  device.Prefs().SetString("store_settings", "[null, " + ToJson(dice) + "]");
  device.Restart();
  EXPECT_EQ(Store().StoreItems().size(), 1u);
  device.Get<IapClient>().HandleItemPurchaseComplete.Raise(false, "", "PurchasingUnavailable");
  device.Wait(1);
  EXPECT_EQ(LastRecord().store_id, -1);
}

TEST_F(StoreServiceTest, PricesComeFromTheStoreOrElseFromTheSettings) {
  // Kept as a reference, so the checks below see price changes made to this same item in place.
  const StoreItem& item = Store().StoreItems().front();
  EXPECT_EQ(item.price, "$4.99");
  auto& initialised = device.Get<IapClient>().HandleStoreInitComplete;
  initialised.Raise({{.id = item.store_key, .metadata = {"5,49 €", "EUR"}}});
  EXPECT_EQ(item.price, "5,49 €");
  EXPECT_EQ(item.currencyISO, "EUR");
  initialised.Raise({});
  EXPECT_EQ(item.price, "$4.99");
  EXPECT_EQ(item.currencyISO, "USD");
}

TEST_F(StoreServiceTest, PromotionsAreListedInReverseWithoutRepeatsOrSoldOutOnes) {
  auto offer = [](int id, int left) {
    return std::make_shared<Promotion>(Promotion{.promotionId = id, .purchaseAmount = left});
  };
  const PromotionList offers = {offer(1, 1), offer(2, 0), offer(3, 1), offer(1, 5)};
  Store().InsertPromotionToStoreItems(offers);
  // Of the two offers with id 1 the earlier is kept, and id 2 has none left, so 1, 3 remain and
  // are listed as 3, 1.
  EXPECT_EQ(Store().PromotionItems(), (PromotionList{offers[2], offers[0]}));
}

}  // namespace
}  // namespace mm
