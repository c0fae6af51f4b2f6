/*
 * Checks which offers a player gets, how the banked one fills as levels end, and that cash sums
 * and purchase counts outlast a restart. Levels are ended through the hub, and the tests then read
 * the effect from the promotions.
 */
#include "core/data/i_store_service.h"
#include "hosting/records/game_id.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/time_units.h"
#include "tests/events/events_fixture.h"

namespace mm {
namespace {

class PromotionsTest : public EventsFixture {
 protected:
  PromotionManager& Promotions() const { return Get<PromotionManager>(); }
  // Relies on the banked offer coming first, which the first test checks; at() throws when there
  // is no offer.
  PromotionPtr Bank() const { return Promotions().GetPromotions().at(0); }
  void EndLevel(bool won) const {
    Hub().InvokeGameLevelEnd(won, game_id::kConnectDots, 1, 1, 3, 0);
  }
};

TEST_F(PromotionsTest, OffersTheBankFirstAndKeepsVipOffersForVipMode) {
  const PromotionList offered = Promotions().GetPromotions();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_TRUE(offered[0]->IsBanked());
  EXPECT_EQ(Hub().StoreService->PromotionItems(), PromotionList{offered[1]});
  EXPECT_EQ(Promotions().GetPromotionWithDice(), nullptr);
  EXPECT_NE(Promotions().GetNewPromotionOnLogin(), nullptr);
  // The login offer is given out once, so asking again yields null.
  EXPECT_EQ(Promotions().GetNewPromotionOnLogin(), nullptr);

  Clock().Advance(8 * kSecondsPerDay);
  EXPECT_TRUE(Promotions().GetPromotions().empty());
  EXPECT_TRUE(Hub().StoreService->PromotionItems().empty());
}

TEST_F(PromotionsTest, AShownBankFillsAndIsMarkedFullOneWinLate) {
  const PromotionPtr bank = Bank();
  Promotions().AlmostFillPiggyBanks();
  // Cash is added only for a win after the bank is shown. This win comes too early and the next
  // level is lost, so the sum must still be one short.
  EndLevel(true);
  Promotions().SetShownPromotionInHome(bank->promotionId);
  EndLevel(false);
  EXPECT_EQ(bank->currentCashSum, bank->maxCashAmount - 1);

  EndLevel(true);
  EXPECT_EQ(Promotions().UpdatedBankedPromotionsIcons().at(bank->assets.goalIcon), bank->bonusCash);
  EXPECT_FALSE(bank->isBankedFull);
  // The win before adds the last cash without setting the flag; this one sets it, and the sum
  // stays at the maximum.
  EndLevel(true);
  EXPECT_TRUE(bank->isBankedFull);
  Restart();
  EXPECT_EQ(Bank()->currentCashSum, bank->maxCashAmount);
}

TEST_F(PromotionsTest, PurchasesAreCountedAcrossRestartsAndABadRecordIsSkipped) {
  Promotion offer = *Promotions().GetRegularPromotions().at(0);
  offer.promotionId = 7;
  offer.purchaseAmount = 2;
  offer.storeItem->id = 700;
  Promotion broken = offer;
  broken.promotionId = 6;
  // Resetting the copy's item leaves the one in offer in place, so only record 6 is unusable.
  broken.storeItem.reset();
  backend.Reply("getActivePromotions", ToJson(std::vector{broken, offer}));
  Restart();
  EXPECT_EQ(Promotions().GetRegularPromotions().size(), 2u) << "the one no longer listed stays";

  // The backend goes on listing two purchases, so a count of 1 after the restart must come from
  // the device. The second purchase uses up offer 7 and leaves only the earlier one.
  Promotions().CheckPurchaseAmountLeft(7);
  Restart();
  EXPECT_EQ(Promotions().GetPromotionByStoreItemId(700)->purchaseAmount, 1);
  Promotions().CheckPurchaseAmountLeft(7);
  EXPECT_EQ(Promotions().GetRegularPromotions().size(), 1u);
}

}  // namespace
}  // namespace mm
