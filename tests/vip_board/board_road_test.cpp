// The VIP league as a player meets it: the lounge after the last party, the board, the end of the
// week and the next lounge.

#include <gtest/gtest.h>

#include "core/data/data_mode_manager.h"
#include "core/data/i_board_service.h"
#include "engine/scene/scene_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/board_tile_view.h"
#include "meta/vip_board/board/disco_ball_movement.h"
#include "meta/vip_board/board/level_service.h"
#include "tests/support/party_game.h"
#include "tools/drive/home_modes.h"

namespace mm {
namespace {

constexpr int kTutorialSteps = 3;
constexpr int kStartingDice = 3;
constexpr int kCashGunSpot = 4;

class BoardRoadTest : public testing::Test {
 protected:
  // The lounge opens in place of the parties, with its welcome.
  void ReachTheLounge() {
    StartOnHome(game);
    SwitchHomeMode(game, PlatformMode::VIP);
    game.Tap("VIPLeagueEntrancePopup/EnterButton");
    ASSERT_TRUE(game.WaitFor([&] { return game.Sees("Hand"); }));
    game.Wait(2);
  }

  void OpenTheBoardFirstTime() {
    game.Tap("VipButton");
    for (int step = 0; step < kTutorialSteps; ++step)
      game.Tap("TutorialContinue");
    game.Wait(2);
  }

  IBoardService& Board() { return *game.Hub().boardService; }
  TournamentManager& Weeks() { return game.Get<TournamentManager>(); }

  PartyGame game;
};

TEST_F(BoardRoadTest, TheFirstVisitRollsWalksPaysOnceAndRunsOutOfDice) {
  ReachTheLounge();
  EXPECT_EQ(game.Get<DataModeManager>().GetCurrentMode(), PlatformMode::VIP);
  EXPECT_EQ(Board().BoardId(), 1);
  EXPECT_EQ(game.User().currentDiceAmount, kStartingDice);
  EXPECT_EQ(game.User().currentBoardSpot, 1);
  OpenTheBoardFirstTime();

  const int cash = game.User().cash;
  Board().SetNextRollNumber(kCashGunSpot - 1);
  game.Tap("RollButton");
  ASSERT_TRUE(game.WaitFor([&] { return game.Sees("GiftBagReward"); }));
  const auto paid = Board().GetRewardBySpotOrder(kCashGunSpot);
  ASSERT_TRUE(paid);
  EXPECT_EQ(game.User().currentBoardSpot, kCashGunSpot);
  EXPECT_EQ(game.User().currentDiceAmount, kStartingDice - 1);
  game.Wait(6);
  EXPECT_EQ(game.User().cash, cash + paid->Amount);
  // The ball stands on the tile of the spot that paid.
  LevelService& level = *game.Find<LevelService>();
  const Node& landing = *level.Warehouse().tiles[kCashGunSpot - 1];
  const Vec2 ball = game.Find<DiscoBallMovement>()->Body().GlobalPosition();
  EXPECT_LT(glm::distance(ball.x, landing.GlobalPosition().x), 1.f);

  game.Hub().SetDice(0);
  game.Tap("RollButton");
  EXPECT_TRUE(
      game.WaitFor([&] { return game.Sees("VipNoMoreDice") || game.Sees("VipAdNoMoreDice"); }));
  EXPECT_EQ(game.User().currentBoardSpot, kCashGunSpot);
}

// A returning player has the rewarded video ready, which the die offers once the dice run out.
TEST_F(BoardRoadTest, OutOfDiceARewardedVideoGivesMore) {
  ReachTheLounge();
  game.Hub().SetDice(0);
  game.Restart();
  ASSERT_TRUE(game.WaitFor([&] { return game.Sees("VipButton"); }));
  game.Wait(5);
  OpenTheBoardFirstTime();
  game.Tap("RollButton");
  ASSERT_TRUE(game.WaitFor([&] { return game.Sees("VipAdNoMoreDice"); }));
  game.Tap("WatchAdButton");
  game.Tap("TestWatch");
  ASSERT_TRUE(game.WaitFor([&] { return game.User().currentDiceAmount > 0; }));
  EXPECT_FALSE(game.Sees("VipAdNoMoreDice"));
  game.Wait(1);
  EXPECT_TRUE(game.Sees("DiceCount"));
  EXPECT_EQ(game.User().currentBoardSpot, 1);
}

// Without a video to offer, the die offers a promotion that sells dice, filled with that offer.
TEST_F(BoardRoadTest, OutOfDiceTheDiceOfferOpensFilled) {
  ReachTheLounge();
  game.Hub().OnPromotionsUnlocked();
  PromotionManager& promotions = game.Get<PromotionManager>();
  promotions.LoadPromotionsForBackdoor();
  PromotionList offers;
  ASSERT_TRUE(game.WaitFor([&] {
    offers = promotions.GetPromotions();
    return !offers.empty();
  }));
  // One regular offer sells dice, and only that one.
  const auto regular =
      std::ranges::find_if(offers, [](const PromotionPtr& offer) { return !offer->IsBanked(); });
  ASSERT_NE(regular, offers.end());
  for (const PromotionPtr& offer : offers)
    offer->storeItem->diceAmount = offer == *regular ? 5 : 0;
  OpenTheBoardFirstTime();
  game.Hub().SetDice(0);
  game.Tap("RollButton");
  ASSERT_TRUE(game.WaitFor([&] { return game.Stage().Scenes().IsLoaded("PromotionScene"); }));
  game.Wait(1);
  EXPECT_FALSE(game.Sees("VipNoMoreDice"));
  const std::string price = (*regular)->storeItem->price;
  EXPECT_TRUE(game.Sees("PromotionScene/\"" + price + "\"")) << price;
  // Declined, the offer goes and leaves the board as it was.
  game.Tap("PromotionScene/CloseButton");
  EXPECT_TRUE(game.WaitFor([&] { return !game.Stage().Scenes().IsLoaded("PromotionScene"); }));
  EXPECT_TRUE(game.Stage().Scenes().IsLoaded("Board"));
}

TEST_F(BoardRoadTest, AWonWeekShowsItsPlacePaysOnceAndOpensTheNextLounge) {
  ReachTheLounge();
  OpenTheBoardFirstTime();
  game.Tap("BoardCloseButton");
  game.Wait(1);
  // The next party waits behind a break, so the league goes on after this week.
  game.EditParty(2, [](UserScene& party) { party.vipBreak = 7; });
  const TournamentPtr week = Weeks().GetVipTournament();
  week->status = TOURNAMENT_STATUS::FINISHED;
  week->rank = 1;
  HomeManager& home = *game.Find<HomeManager>();
  home.OnPlaySession();
  home.OnGameQuit();
  game.Tap("VipWeekEnded/ClaimButton");
  EXPECT_EQ(week->status, TOURNAMENT_STATUS::CLAIMED_GIFT);
  game.Tap("VipWeekEnded/ClaimGiftButton");
  ASSERT_TRUE(game.WaitFor([&] { return !game.Sees("VipWeekEnded"); }));
  game.Wait(3);

  const TournamentPtr next = Weeks().GetVipTournament();
  ASSERT_NE(next, week);
  EXPECT_EQ(next->boardId, 2);
  EXPECT_EQ(Board().BoardId(), 2);
  EXPECT_EQ(game.User().currentBoardSpot, 1);
  EXPECT_EQ(Weeks().GetPreviousVipTournament(), week);
  game.Tap("VipButton");
  game.Tap("WelcomeContinue");
  ASSERT_TRUE(game.WaitFor([&] { return !game.Sees("VipWelcome"); }));
  EXPECT_FALSE(next->isNew);
  EXPECT_EQ(week->status, TOURNAMENT_STATUS::CLAIMED_GIFT);
}

}  // namespace
}  // namespace mm
