/*
 * Runs the board rules on a simulated device and backend and checks what a roll moves, pays,
 * stores and reports. MakeBoard builds a service over two small boards whose weights leave one
 * outcome, so the sums can be worked out by hand. Player data and preferences belong to the device
 * and outlast a single service, so tests write them first and then build a service or restart to
 * see them read. The last test hands damaged boards straight to the rule check.
 */
#include "meta/vip_board/board_service.h"

#include <gtest/gtest.h>

#include "core/settings/board_rules.h"
#include "core/settings/settings_manager.h"
#include "meta/vip_board/board_roll_event.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

using enum SPOT_TYPES;

// Twelve spots: a milestone on 1, a pass gun on 12, a cash gun on 2 and a gift bag on 4.
BoardSystemDto SmallBoard(int id = 1) {
  // In the die's table only the gift bag has a weight, so an unforced roll heads for one. With a
  // single cash and a single dice reward, a cash gun pays 100 and a gift bag five dice.
  BoardSystemDto board{
      .BoardId = id,
      .Dice = {{VIP_DIE, 0},
               {EMPTY, 0},
               {VIP_MILESTONE, 0},
               {PASS_GUN, 0},
               {CASH_GUN, 0},
               {GIFT_BAG, 1}},
      .CashSpotAmount = 30,
      .Rewards = {{{REWARD_TYPE::CASH, -1, 100}, 1}, {{REWARD_TYPE::DICE, 0, 5}, 1}},
      .PassMilestoneAmount = 10,
      .LandOnCollectAmount = 4};
  for (int order = 1; order <= 12; ++order) {
    board.Spots.push_back({order, EMPTY, false});
  }
  // Orders count from 1 and the vector from 0, so Spots[3] is order 4. The true marks the two
  // spots that pay a passing ball.
  board.Spots[0] = {1, VIP_MILESTONE, true};
  board.Spots[1].type = CASH_GUN;
  board.Spots[3].type = GIFT_BAG;
  board.Spots[11] = {12, PASS_GUN, true};
  return board;
}

class BoardServiceTest : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  BoardService& MakeBoard() {
    auto& board = device.Hub().Make<BoardService>(std::vector{SmallBoard(1), SmallBoard(2)});
    board.HandleVipCardsAdded.Subscribe(board, [this](int amount) { vipCards += amount; });
    return board;
  }
  Userdata& User() { return device.Hub().UserData(); }

  RigBackend backend;
  RigDevice device{backend};
  int vipCards = 0;
};

TEST_F(BoardServiceTest, ARollWrapsTheRingAndPaysWhatItPassesAndReaches) {
  BoardService& board = MakeBoard();
  const int cash = User().cash;
  // From 10 a four leads to 14 - 12 = 2. It passes 12, which pays 30 cash, and 1, which pays 10
  // cards; landing on the cash gun adds 100. One of the three starting dice is spent.
  board.SetCurrentBoardSpotId(10);
  board.SetNextRollNumber(4);
  EXPECT_EQ(board.RollDice(), 4);
  EXPECT_EQ(device.Prefs().GetInt("current_board_tile"), 2);
  EXPECT_EQ(User().cash, cash + 30 + 100);
  EXPECT_EQ(vipCards, 10);
  EXPECT_EQ(User().currentDiceAmount, 2);
  EXPECT_EQ(board.GetRewardBySpotOrder(12)->Amount, 30);
  EXPECT_FALSE(board.GetRewardBySpotOrder(11));

  device.Wait(1);
  EXPECT_EQ(ToJson(backend.EventBodies<BoardRollEvent>(EVENT_TYPE::BOARD_ROLL).at(0)),
            ToJson(BoardRollEvent{10, 2, CASH_GUN, 4, 1, 100}));
}

TEST_F(BoardServiceTest, AOneStaysPutAndNoDiceMeansNoRoll) {
  BoardService& board = MakeBoard();
  // A one pays 4 cards, so three of them make 12; the milestone under the ball does not pay its 10
  // again. The fourth roll finds no dice and returns -1.
  for (int die = 0; die < 3; ++die) {
    board.SetNextRollNumber(1);
    EXPECT_EQ(board.RollDice(), 1);
  }
  EXPECT_EQ(board.RollDice(), -1);
  EXPECT_EQ(vipCards, 12);
  EXPECT_EQ(User().currentBoardSpot, 1);
  board.SwitchBoard(2);
  EXPECT_EQ(User().currentDiceAmount, 3);
}

TEST_F(BoardServiceTest, TheDieFavoursSpotsByTypeAndADashIsFree) {
  BoardService& board = MakeBoard();
  // Spot 4 is the one gift bag, so from 1 the die shows 3, which costs a die and wins five. From 7
  // the dash goes 9 ahead, to 16 - 12 = 4, and wins five more at no cost.
  EXPECT_EQ(board.RollDice(), 3);
  EXPECT_EQ(User().currentDiceAmount, 2 + 5);
  board.SetCurrentBoardSpotId(7);
  EXPECT_EQ(board.UseDash(), 9);
  EXPECT_EQ(User().currentDiceAmount, 2 + 5 + 5);
}

TEST_F(BoardServiceTest, AStoredPlaceThatIsGoneFallsBackToTheStart) {
  // Board 9 is not in the list, so the first board is taken and spot 5 is dropped along with it.
  // Board 2 exists, but 13 is past its twelve spots.
  for (const auto [boardId, spot, expectedBoard] : {std::array{9, 5, 1}, std::array{2, 13, 2}}) {
    device.Hub().UpdateBoardId(boardId);
    device.Hub().SetCurrentSpot(spot);
    EXPECT_EQ(MakeBoard().BoardId(), expectedBoard);
    EXPECT_EQ(User().currentBoardId, expectedBoard);
    EXPECT_EQ(User().currentBoardSpot, 1);
  }
}

TEST_F(BoardServiceTest, OnlyAPlayableDownloadReplacesTheStoredList) {
  auto storedAfter = [&](const std::vector<BoardSystemDto>& served) {
    backend.Serve("/board_settings_v2_production.json", ToJson(served));
    MakeBoard();
    device.Wait(1);
    return device.Prefs().GetString("board_settings");
  };
  const std::string shipped = device.Prefs().GetString("board_settings");
  // The refused lists come first, because the accepted one overwrites the text they are compared
  // with.
  EXPECT_EQ(storedAfter({}), shipped);
  EXPECT_EQ(storedAfter({SmallBoard(2)}), shipped);
  EXPECT_EQ(storedAfter({SmallBoard(1)}), ToJson(std::vector{SmallBoard(1)}));
}

TEST_F(BoardServiceTest, TheShippedAndServedBoardsArePlayableAndOnSale) {
  const SettingsManager& settings = device.Get<SettingsManager>();
  EXPECT_EQ(FindBoardListProblem(settings.GetBoardSettings()), std::nullopt);
  for (const BoardSystemDto& board : settings.GetBoardSettings()) {
    EXPECT_EQ(
        std::ranges::count(settings.GetAllStoreKeys(), board.StoreItem->store_key, &StoreKey::key),
        1);
  }
  // With the stored list deleted, the text compared below must have been written after this point.
  device.Prefs().DeleteKey("board_settings");
  MakeBoard();
  device.Wait(1);
  EXPECT_EQ(device.Prefs().GetString("board_settings"), ToJson(settings.GetBoardSettings()));
}

TEST_F(BoardServiceTest, UnreadableOrUnplayableStoredBoardsDoNotStopTheVipMode) {
  device.StartWithDiscoballs(160);
  device.Prefs().SetInt("platform_mode_status", PLATFORM_MODE::VIP);
  // The first text does not parse; the second does, but its list starts with board 2, which the
  // rules refuse.
  for (const std::string& stored : {std::string("{oops"), ToJson(std::vector{SmallBoard(2)})}) {
    device.Prefs().SetString("board_settings", stored);
    device.Prefs().SetString("current_board_system", "{oops");
    device.Restart();
    ASSERT_TRUE(device.Hub().boardService) << stored;
    EXPECT_GT(device.Hub().boardService->RollDice(), 0) << stored;
  }
}

TEST_F(BoardServiceTest, InVipModeTheBoardsOfferBuysDiceAndDoublesTheWeeksRewards) {
  device.StartWithDiscoballs(160);
  device.Prefs().SetInt("platform_mode_status", PLATFORM_MODE::VIP);
  device.Restart();
  ASSERT_TRUE(device.Hub().boardService);
  IBoardService& board = *device.Hub().boardService;
  // The same forced one is rolled before and after the purchase, so the difference in cards shows
  // the multiplier alone.
  auto rollAOne = [&] {
    const int before = User().vip_cards;
    board.SetNextRollNumber(1);
    board.RollDice();
    return User().vip_cards - before;
  };
  const int plain = rollAOne();
  ASSERT_GT(plain, 0);
  device.Hub().BuyStoreItem(board.StoreItem()->store_key);
  device.Tap("TestBuy");
  EXPECT_EQ(User().currentDiceAmount, 2 + board.StoreItem()->diceAmount);
  EXPECT_EQ(rollAOne(), 2 * plain);
}

TEST(BoardRulesTest, FindsEachKindOfUnplayableBoard) {
  const std::function<void(BoardSystemDto&)> damages[] = {
      [](auto& board) { board.BoardId = 2; },
      [](auto& board) { board.Spots.resize(9); },
      [](auto& board) { board.Spots[4].order = 7; },
      [](auto& board) { board.Spots[4].type = DASH_FORWARD; },
      [](auto& board) { board.Dice.erase(board.Dice.begin()); },
      [](auto& board) { board.Rewards.pop_back(); },
      [](auto& board) { board.Rewards[0].Weight = -1; },
  };
  for (const auto& damage : damages) {
    // The boards are built afresh for each damage, so that one rule is broken at a time.
    std::vector boards = {SmallBoard(1), SmallBoard(2)};
    damage(boards[0]);
    EXPECT_TRUE(FindBoardListProblem(boards)) << "damage " << &damage - damages;
  }
}

}  // namespace
}  // namespace mm
