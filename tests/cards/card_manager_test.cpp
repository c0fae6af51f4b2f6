/*
 * Checks the economy of play cards on a simulated device: how a play is paid for, when lost cards
 * come back, what packs and refills add, and what is saved and reported. Tests move time in three
 * ways that are not alike: Wait lets the game run, Away puts it in the background, and Restart
 * closes it and starts it again after the given seconds.
 */
#include "cards/tiers/card_manager.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/analytics/event_bodies.h"
#include "core/data/reward_timers.h"
#include "core/settings/game_card.h"
#include "home/timers/count_down_timer.h"
#include "hosting/flow/game_manager.h"
#include "platform/time_units.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

constexpr int kGame = 8;

class CardEconomy : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  DataManager& Hub() { return device.Hub(); }
  CardManager& Cards() { return device.Get<CardManager>(); }
  Userdata& User() { return Hub().UserData(); }
  int Period() { return Hub().getRestoreDuration(); }
  int Held(int tier) { return Cards().GetCardByType(tier)->amount; }
  int Cost(int tier) { return Cards().GetCardByType(tier)->cost; }

  // Returns the tier played.
  int Play(bool wins) {
    // The tier comes from the start's reply, because a play may step down from the selected tier,
    // and the same tier is handed to EndLevel.
    const int tier = Hub().StartGameCard().value().cardDto.type;
    device.Get<GameManager>().EndLevel(kGame, Hub().UserData().current_scene, wins, tier, 1, 0);
    return tier;
  }
  void LoseUntil(int cards) {
    // A loss has to use up a card for this to end, so call it with the regular tier selected and
    // no unlimited time running.
    while (User().cards > cards)
      Play(false);
  }

  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(CardEconomy, APlayIsPaidWithAHeldCardThenCashThenStepsDown) {
  // The second row plays the last held card of tier 3 and keeps its cash, which then affords tier
  // 2 at most, so the selection drops to 2. The third cannot pay for tier 4, buys tier 3 and is
  // left with 1. Selections 9 and 0 play as tier 1 and leave the 5000 alone.
  const struct {
    int selected, goldHeld, cash;
    int played, goldLeft, cashLeft, selectedAfter;
  } cases[] = {
      {3, 2, 0, 3, 1, 0, 3},           {3, 1, Cost(2), 3, 0, Cost(2), 2},
      {4, 0, Cost(3) + 1, 3, 0, 1, 1}, {2, 0, Cost(2) - 1, 1, 0, Cost(2) - 1, 1},
      {9, 0, 5000, 1, 0, 5000, 1},     {0, 0, 5000, 1, 0, 5000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Hub().setCash(c.cash);
    Cards().SetCardTypeAmount(3, c.goldHeld);
    Hub().SetCurrentCardType(static_cast<CARD_TYPE>(c.selected));
    EXPECT_EQ(Cards().UseCard(User()), c.played);
    EXPECT_EQ(Held(3), c.goldLeft);
    EXPECT_EQ(User().cash, c.cashLeft);
    EXPECT_EQ(User().currentCardId, c.selectedAfter);
  }
}

TEST_F(CardEconomy, SpendingCashLowersTheSelectionAndEarningDoesNotRaiseIt) {
  // This pays for tier 4 exactly, so taking 1 away is enough to lower the selection to 3.
  Hub().setCash(Cost(4));
  Hub().SetCurrentCardType(CARD_TYPE::DIAMOND);
  Hub().addCash(-1);
  EXPECT_EQ(User().currentCardId, 3);
  Hub().addCash(1000);
  EXPECT_EQ(User().currentCardId, 3);
}

TEST_F(CardEconomy, APaidWinRefundsItsCardAgainAfterUnlimitedPlay) {
  Hub().rewardTimersManager->AddUnlimitedCards(60);
  Play(true);
  EXPECT_EQ(User().cards, 5);
  // The 60 seconds run out while away, so the second win uses a card and must give it back.
  device.Away(120);
  Play(true);
  EXPECT_EQ(User().cards, 5);
  EXPECT_FALSE(Cards().NextCardTimer().IsRunning());
}

TEST_F(CardEconomy, CardsReturnOnTimeAcrossARestart) {
  LoseUntil(2);
  // The restart and the waits of 17 and 3 seconds add up to one period: three seconds short of it
  // the card is still missing.
  device.Restart(Period() - 20);
  EXPECT_EQ(User().cards, 2);
  device.Wait(17);
  EXPECT_EQ(User().cards, 2);
  device.Wait(3);
  EXPECT_EQ(User().cards, 3);
  EXPECT_NEAR(Cards().GetNextPackTimeEpoch(), Period(), 4);
}

// The tester's shortcut moves the countdown that runs now, not only the one of the next start.
TEST_F(CardEconomy, MovingTheNextCardRetimesTheRunningCountdown) {
  LoseUntil(2);
  // The period must be well over the 62 seconds waited below, or the card could return by the old
  // countdown.
  ASSERT_GT(Period(), 90);
  Cards().SetNextCardAt(Cards().Clock().Now().AddSeconds(60));
  EXPECT_NEAR(Cards().GetNextPackTimeEpoch(), 60, 2);
  EXPECT_NEAR(*DateTime::Parse(device.Prefs().GetString("next_card_at")) - Cards().Clock().Now(),
              60, 2);
  device.Wait(58);
  EXPECT_EQ(User().cards, 2);
  device.Wait(4);
  EXPECT_EQ(User().cards, 3);
}

TEST_F(CardEconomy, AnAbsenceGivesACardAPeriodUpToAFullDeck) {
  LoseUntil(0);
  device.Restart(3 * Period() + 50);
  EXPECT_EQ(User().cards, 3);
  // Three whole periods gave the three cards, and the 50 seconds left over count towards the
  // fourth.
  EXPECT_NEAR(Cards().GetNextPackTimeEpoch(), Period() - 50, 3);
  device.Restart(400 * kSecondsPerDay);
  EXPECT_EQ(User().cards, 5);
}

TEST_F(CardEconomy, ALongStayInTheBackgroundGivesOneCard) {
  LoseUntil(0);
  device.Away(10 * Period());
  // Away differs from Restart here: ten periods in the background give one card, where ten periods
  // closed would fill the deck.
  EXPECT_EQ(User().cards, 1);
}

TEST_F(CardEconomy, AnUnreadableDeadlineStartsAFreshPeriod) {
  LoseUntil(3);
  device.Prefs().SetString("next_card_at", "soon");
  device.Restart();
  EXPECT_EQ(User().cards, 3);
  EXPECT_NEAR(Cards().GetNextPackTimeEpoch(), Period(), 2);
}

TEST_F(CardEconomy, ARefillChargesOnceAndOnlyWhenCardsAreMissing) {
  const int cash = User().cash;
  EXPECT_EQ(Hub().BuyDefaultPack(), 0);
  LoseUntil(2);
  EXPECT_EQ(Hub().BuyDefaultPack(), 3);
  EXPECT_EQ(User().cards, 5);
  EXPECT_EQ(User().cash, cash - Hub().getPackRefillCost());
}

TEST_F(CardEconomy, ASilverPackHoldsNoRegularsAndAnUnknownPackCostsNothing) {
  const int cash = User().cash;
  Cards().AddTournamentPack(77, 100);
  EXPECT_EQ(User().cash, cash);
  Cards().AddTournamentPack(2, 100);
  device.Restart();
  EXPECT_EQ(User().cash, cash - 100);
  EXPECT_EQ(User().cards, 10);
  // The deck grew from 5 to 10 and tiers 2 to 4 hold 5 of those, so none of the five drawn is a
  // regular.
  EXPECT_EQ(Held(2) + Held(3) + Held(4), 5);
}

TEST_F(CardEconomy, APackDrawnAloneFillsTheTiersButNotTheDeck) {
  EXPECT_EQ(Cards().setDeckType(77), 0);
  EXPECT_EQ(Cards().setDeckType(3), 5);
  EXPECT_GE(Held(3), 3);
  EXPECT_EQ(User().cards, 5);
}

TEST_F(CardEconomy, EveryCardBoughtOrRestoredIsReported) {
  // The cash covers one play at tier 2 and one refill. Going back to the regular tier afterwards
  // keeps the losses from spending the refill's share.
  Hub().setCash(Cost(2) + Hub().getPackRefillCost());
  Hub().SetCurrentCardType(CARD_TYPE::SILVER);
  Play(false);
  Hub().SetCurrentCardType(CARD_TYPE::REGULAR);
  LoseUntil(2);
  Hub().BuyDefaultPack();
  LoseUntil(2);
  device.Restart(2 * Period() + 50);
  device.Away(Period());
  device.Restart();

  // Transaction type, currency, amount, source type, source id.
  using Record = std::tuple<int, int, int, int, int>;
  std::vector<Record> records;
  for (const auto& body : backend.EventBodies<TransactionBody>(EVENT_TYPE::TRANSACTION)) {
    if (body.transaction_type == TRANSACTION_TYPE::GAME_STARTED) continue;
    records.emplace_back(static_cast<int>(body.transaction_type),
                         static_cast<int>(body.currency_type), body.amount,
                         static_cast<int>(body.source_type), body.source_id);
  }
  // In order: the play paid in cash, the refill's price and its 3 cards, the 2 cards from the
  // restart, and the 1 from the time away. The last restart adds no row.
  EXPECT_EQ(records, (std::vector<Record>{{18, 1, -Cost(2), 2, 2},
                                          {3, 1, -Hub().getPackRefillCost(), 3, 1},
                                          {3, 3, 3, 3, 1},
                                          {3, 3, 2, 2, 1},
                                          {3, 3, 1, 2, 1}}));
}

TEST_F(CardEconomy, TheOldDeckListIsMigrated) {
  device.Prefs().DeleteKey("current_user_cards");
  Cards().SetUserDeck({2, 2, 3, 1, 1});
  EXPECT_EQ(device.Prefs().GetString("user_deck"), "[2,2,3,1,1]");
  device.Restart();
  // Tiers 2 and 3 are counted from the list; its two regulars are not held as an amount, so tier 1
  // stays 0.
  EXPECT_EQ((std::vector{Held(1), Held(2), Held(3), Held(4)}), (std::vector{0, 2, 1, 0}));
  EXPECT_FALSE(device.Prefs().HasKey("user_deck"));
}

TEST_F(CardEconomy, RewardTimersExtendFromTheirEndAndOutliveARestart) {
  Hub().rewardTimersManager->AddUnlimitedCards(600);
  Hub().rewardTimersManager->AddUnlimitedBooster(3, 50);
  EXPECT_FALSE(Hub().rewardTimersManager->IsBoosterUnlimited(2));
  EXPECT_TRUE(Hub().rewardTimersManager->IsBoosterUnlimited(3));
  device.Restart(100);

  IRewardTimers& timers = *Hub().rewardTimersManager;
  EXPECT_FALSE(timers.IsBoosterUnlimited(3));
  timers.AddUnlimitedCards(600);
  // 500 of the first 600 seconds are left after the restart, and the new 600 go on top. The 1000
  // asked for next is shorter and changes nothing, while 3600 is longer and replaces the end.
  EXPECT_NEAR(timers.GetCardsUnlimitedEpoch(), 1100, 2);
  timers.CheckForResetTimer(REWARD_TIMER::UNLIMITED_CARDS, 1000);
  EXPECT_NEAR(timers.GetCardsUnlimitedEpoch(), 1100, 2);
  timers.CheckForResetTimer(REWARD_TIMER::UNLIMITED_CARDS, 3600);
  EXPECT_EQ(timers.GetCardsUnlimitedEpoch(), 3600);
  device.Restart(4000);
  EXPECT_EQ(device.Prefs().GetString("reward_timers"), "[]");
}

}  // namespace
}  // namespace mm
