#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/time_units.h"
#include "platform/transports.h"
#include "tests/support/home_player.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

constexpr int kWelcomeEvent = 1;
constexpr int kJustShortOfEvents = 51;
constexpr double kPastItsEnd = 4 * kSecondsPerDay;

// Events and piggy banks, moved by levels that are dealt from the deck and played on the board.
class LiveEventsTest : public testing::Test {
 protected:
  void StartWith(int discoballs) {
    StartOnHome(game);
    SkipAheadTo(game, discoballs);
    Restart();
  }

  void Restart(double secondsClosed = 0) {
    game.Restart(secondsClosed);
    PlayJourney(game, 0);
  }

  // It stays so over restarts.
  void SetOnline(bool isOnline) {
    online = isOnline;
    ApplyNetwork(game.System());
  }

  void ApplyNetwork(Platform& platform) const {
    dynamic_cast<RoutingTransport&>(*platform.transport).SetReachable(online);
  }

  TournamentManager& Events() { return game.Get<TournamentManager>(); }
  TournamentPtr Cup() { return Events().GetTournamentById(kWelcomeEvent); }
  int Cash() { return game.Get<DataManager>().UserData().cash; }

  bool online = true;
  Harness game{{.prepare = [this](Platform& platform) { ApplyNetwork(platform); }}};
};

TEST_F(LiveEventsTest, AnEventIsUnlockedScoredRankedEndedAndPaidOnceOnAPatchyNetwork) {
  StartWith(kJustShortOfEvents);
  ASSERT_TRUE(Events().GetCurrentTournaments().empty());
  PlayJourney(game, 1);
  ASSERT_EQ(Events().GetCurrentTournaments().at(0), Cup());
  Events().SetShownTournamentInHome(kWelcomeEvent);

  PlayJourney(game, 1);
  EXPECT_EQ(Cup()->score, 1);
  const int firstRank = Cup()->rank.value();
  SetOnline(false);
  PlayJourney(game, 1);
  Restart();
  EXPECT_EQ(Cup()->score, 2);
  SetOnline(true);
  PlayJourney(game, 1);
  EXPECT_EQ(FindOwnRow(Cup()->players)->score, 3);
  EXPECT_LT(Cup()->rank, firstRank);

  // The rivals go on for three days; this stands for the wins that it takes to stay ahead.
  *Cup()->score += 30;
  PlayJourney(game, 1);
  SetOnline(false);
  Restart(kPastItsEnd);
  EXPECT_EQ(Cup()->status, TOURNAMENT_STATUS::OFFLINE_FINISHED);
  const int gift = Cup()->RewardForPlace(1).value().rewardSource;
  const int paid = Cash() + game.Get<DataManager>().getGiftBoxById(gift).cash;

  // Back online the event ends first, and the home shows its board, whose claim pays the prize.
  SetOnline(true);
  Restart();
  EXPECT_EQ(Cup(), nullptr);
  EXPECT_EQ(Cash(), paid);
  Events().ClaimTournamentReward(kWelcomeEvent);
  Restart();
  EXPECT_EQ(Cup(), nullptr);
  EXPECT_EQ(Cash(), paid);
}

TEST_F(LiveEventsTest, AWonLevelFillsThePiggyBank) {
  StartWith(2 * kJustShortOfEvents);
  const auto bank = [this] { return game.Get<PromotionManager>().GetPromotions().at(0); };
  EXPECT_TRUE(bank()->storeItem->price.starts_with("$")) << "the store has priced it";
  game.Get<PromotionManager>().SetShownPromotionInHome(bank()->promotionId);
  const int filled = bank()->currentCashSum + bank()->bonusCash;
  PlayJourney(game, 1);
  Restart();
  EXPECT_EQ(bank()->currentCashSum, filled);
}

}  // namespace
}  // namespace mm
