// The board screen's own rules, and how it copes with what the server and the board list send.

#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "core/settings/settings_manager.h"
#include "engine/scene/display.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/board_flow.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/board_tile_view.h"
#include "meta/vip_board/board/board_tile_warehouse.h"
#include "meta/vip_board/board/dice_controller.h"
#include "meta/vip_board/board/vip_dice_button.h"
#include "meta/vip_board/home/vip_week_ended.h"
#include "meta/vip_board/leaderboard/avatar_address.h"
#include "meta/vip_board/leaderboard/small_gifts_outline.h"
#include "meta/vip_board/leaderboard/vip_leaderboard.h"
#include "meta/vip_board/leaderboard/vip_leaderboard_player.h"
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"
#include "platform/http.h"
#include "tests/support/home_player.h"
#include "tools/drive/home_modes.h"

namespace mm {
namespace {

using Tile = BoardTileWarehouse::TileTypeEnum;
using RewardKind = BoardTileWarehouse::RewardTypeEnum;
using Way = BoardTileWarehouse::DirectionEnum;

// PASS_GUN yields the kind Cash, while CASH_GUN has a kind of its own. The last row casts the
// number 9 to the enum and expects the tile, kind and sprite of a gift bag.
TEST(BoardTiles, EachSpotTypeHasItsKindAndSprite) {
  struct Case {
    SPOT_TYPES spot;
    Tile tile;
    RewardKind reward;
    Sprite sprite;
  };
  const std::vector<Case> cases{
      {SPOT_TYPES::EMPTY, Tile::Basic, RewardKind::None, "vip_board/tile_0"},
      {SPOT_TYPES::VIP_CARD, Tile::Reward, RewardKind::VipCard, "vip_board/tile_1"},
      {SPOT_TYPES::VIP_MILESTONE, Tile::Reward, RewardKind::VipMilestone, "vip_board/tile_2"},
      {SPOT_TYPES::DASH_FORWARD, Tile::Dash, RewardKind::None, "vip_board/dash_1"},
      {SPOT_TYPES::CASH_GUN, Tile::Reward, RewardKind::CashGun, "vip_board/tile_4"},
      {SPOT_TYPES::PASS_GUN, Tile::Reward, RewardKind::Cash, "vip_board/tile_5"},
      {SPOT_TYPES::GIFT_BAG, Tile::Reward, RewardKind::Gift, "vip_board/tile_6"},
      {static_cast<SPOT_TYPES>(9), Tile::Reward, RewardKind::Gift, "vip_board/tile_6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.spot));
    EXPECT_EQ(BoardTileWarehouse::GetTileType(c.spot), c.tile);
    EXPECT_EQ(BoardTileWarehouse::GetRewardType(c.spot), c.reward);
    EXPECT_EQ(BoardTileWarehouse::GetSpriteByType(c.tile, c.reward, Way::TopRight), c.sprite);
  }
}

// Walks from each tile to the next and back to the first: index 29 is compared with (29 + 1) % 30
// = 0. A step is one unit on x and half a unit on y, in either direction, so a gap, a repeated
// tile or an open end fails.
TEST(BoardTiles, EveryLayoutIsAClosedRingForItsShippedBoard) {
  for (int id = 1; id <= kLayoutCount; ++id) {
    SCOPED_TRACE(id);
    const BoardLayout layout = LayoutOfBoard(id);
    ASSERT_EQ(layout.tiles.size(), 30u);
    EXPECT_EQ(layout.decorations.size(), 3u);
    for (std::size_t index = 0; index < layout.tiles.size(); ++index) {
      const Vec2 way =
          layout.tiles[(index + 1) % layout.tiles.size()].position - layout.tiles[index].position;
      EXPECT_EQ(std::abs(way.x), 1.f);
      EXPECT_EQ(std::abs(way.y), 0.5f);
    }
  }
  EXPECT_TRUE(LayoutOfBoard(0).tiles.empty());
  EXPECT_TRUE(LayoutOfBoard(kLayoutCount + 1).tiles.empty());
}

// A week may name no board, or one that has no layout: the live board is laid out instead.
TEST(BoardTiles, AWeekWithoutADrawableBoardShowsTheLiveOne) {
  Tournament week;
  EXPECT_EQ(vip::BoardService::BoardToLayOut(nullptr, 2), 2);
  EXPECT_EQ(vip::BoardService::BoardToLayOut(&week, 3), 3);
  week.boardId = 2;
  EXPECT_EQ(vip::BoardService::BoardToLayOut(&week, 1), 2);
  // Board 7 has no layout, so the live board 1 is used. With 9 as the live board, which has none
  // either, the first layout is the last resort.
  week.boardId = 7;
  EXPECT_EQ(vip::BoardService::BoardToLayOut(&week, 1), 1);
  EXPECT_EQ(vip::BoardService::BoardToLayOut(&week, 9), kFirstLayout);
}

// The kinds with no wait belong to empty and dash spots and to the two that pay a passing ball,
// the milestone and the pass gun. The kinds with a wait belong to spots that pay on landing.
TEST(BoardTiles, TheScreenWaitsAsLongAsEachLandingShows) {
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::None), 0);
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::VipCard), 1500);
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::VipMilestone), 0);
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::CashGun), 4000);
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::Cash), 0);
  EXPECT_EQ(vip::BoardService::GetDelayByTileType(RewardKind::Gift), 3000);
}

TEST(AvatarAddress, OnlyPicturesOnTheWebAreFetched) {
  EXPECT_TRUE(IsWebAddress("https://pictures.example/a.png"));
  EXPECT_TRUE(IsWebAddress("http://pictures.example/a.png"));
  for (const char* address : {"file:///etc/passwd", "ftp://host/a.png", "../../prefs.db",
                              "/home/player/a.png", "", "HTTPS:"}) {
    EXPECT_FALSE(IsWebAddress(address)) << address;
  }
}

// A board's rules that refuse every roll, as they do without dice.
class RefusingBoard : public IBoardService {
 public:
  // Wraps the real rules: the spots and the board id are passed through, so the screen goes on
  // drawing the same board, while a roll, a dash or a switch changes nothing.
  explicit RefusingBoard(IBoardService& rules) : _rules(rules) {}

  const std::vector<BoardSpot>& CurrentBoardSpots() const override {
    return _rules->CurrentBoardSpots();
  }
  bool RewardsMultiplier() const override { return false; }
  int BoardId() const override { return _rules->BoardId(); }
  int NextRollNumber() const override { return kNoRoll; }
  std::shared_ptr<mm::StoreItem> StoreItem() const override { return nullptr; }
  std::vector<std::shared_ptr<mm::StoreItem>> AllStoreItems() const override { return {}; }
  int UseDash() override { return kNoRoll; }
  int RollDice() override { return kNoRoll; }
  void SwitchBoard(int /*boardId*/) override {}
  const std::vector<BoardSpot>* GetBoardSpotsByBoardId(int boardId) const override {
    return _rules->GetBoardSpotsByBoardId(boardId);
  }
  std::optional<BoardReward> GetRewardBySpotOrder(int /*spotOrder*/) const override {
    return std::nullopt;
  }
  void SetNextRollNumber(int /*rollNumber*/) override {}
  void SetCurrentBoardSpotId(int /*spotId*/) override {}

 private:
  Ref<IBoardService> _rules;
};

class BoardScreenTest : public testing::Test {
 protected:
  // Goes from the home screen to the board by taps: VIP mode, the entrance pop-up, the board's
  // button and three tutorial steps. It has to return void, because ASSERT_TRUE leaves the
  // function with a plain return.
  void OpenTheBoard() {
    StartOnHome(game);
    SwitchHomeMode(game, PlatformMode::VIP);
    game.Tap("VIPLeagueEntrancePopup/EnterButton");
    ASSERT_TRUE(game.WaitFor([&] { return game.Sees("Hand"); }));
    game.Wait(2);
    game.Tap("VipButton");
    for (int step = 0; step < 3; ++step)
      game.Tap("TutorialContinue");
    game.Wait(2);
  }

  TournamentPtr Week() { return game.Get<TournamentManager>().GetVipTournament(); }

  Harness game;
};

// The rules may refuse a roll that the screen let through; the screen must not stay locked.
TEST_F(BoardScreenTest, ARefusedRollGivesTheScreenBack) {
  OpenTheBoard();
  DataManager& hub = game.Get<DataManager>();
  // The real rules are needed twice: as what RefusingBoard wraps, and to be put back at the end of
  // the test.
  const Ref<IBoardService> rules = hub.boardService;
  hub.boardService = game.Stage().Make<RefusingBoard>(*rules);
  game.Tap("RollButton");
  game.Wait(1);
  // The usable button shows that the screen unlocked, the zero steps that kNoRoll was not taken
  // for a distance, and spot 1 that the ball is still at the start.
  EXPECT_TRUE(game.Find<VipDiceButton>()->IsInteractable());
  EXPECT_EQ(game.Find<DiceController>()->CurrentSteps, 0);
  EXPECT_EQ(hub.UserData().currentBoardSpot, 1);
  hub.boardService = rules;
}

// Another player's picture is fetched only when they show it, and only from the web.
TEST_F(BoardScreenTest, TheStandingsFetchOnlyThePicturesThatPlayersShow) {
  OpenTheBoard();
  std::vector<PlayerRank>& players = Week()->players;
  // Two neighbouring rows are edited. If the row at index 0 is highlighted, these are 1 and 2, so
  // the list must hold at least three players.
  ASSERT_GE(players.size(), 3u);
  const int first = players[0].highlight ? 1 : 0;
  // The first row has a web address but hides its picture; the second shows its picture but names
  // a local file. Each breaks one condition alone, so both conditions are really tested.
  players[first].user.showAvatar = false;
  players[first].user.avatarUrl = "https://pictures.example/hidden.png";
  players[first + 1].user.showAvatar = true;
  players[first + 1].user.avatarUrl = "file:///etc/passwd";
  // The name carries markup, and the end of the test wants its tag on screen as plain text.
  players[first + 1].user.name = "<color=red>Mallory</color> the very long name";
  game.Find<VipLeaderboard>()->SetPLayersData(false);
  game.Tap("LeaderboardButton");
  game.Wait(4);
  // The requests sent are what counts: a picture that merely stays off the screen could still have
  // been fetched.
  for (const HttpExchange& request : game.System().transport->History()) {
    EXPECT_EQ(request.url.find("hidden.png"), std::string::npos);
    EXPECT_FALSE(request.url.starts_with("file:"));
  }
  EXPECT_TRUE(game.Sees("\"<color=red>\""));
}

// The standings' button waits for the end of the opening, and closing leaves the first three. The
// small standings, which the open window covers, come back as it closes.
TEST_F(BoardScreenTest, TheStandingsOpenAndCloseByTheirAnimation) {
  OpenTheBoard();
  VipLeaderboard& standings = *game.Find<VipLeaderboard>();
  game.Tap("LeaderboardButton");
  EXPECT_FALSE(standings.OpenVipButton().IsInteractable());
  EXPECT_TRUE(standings.SmallLeaderboard().IsVisible());
  game.Wait(3);
  EXPECT_TRUE(standings.OpenVipButton().IsInteractable());
  EXPECT_FALSE(standings.SmallLeaderboard().IsVisible());
  // The row pointers are taken while the window is open and read again after it closes, so closing
  // must hide rows, not destroy them. Index 2 is the last row that stays and index 3 the first
  // that goes, hence the need for more than three.
  const std::vector<VipLeaderboardPlayer*> rows = standings.FindAll<VipLeaderboardPlayer>();
  ASSERT_GT(rows.size(), 3u);
  EXPECT_TRUE(rows.back()->IsActiveSelf());
  game.Tap("LeaderboardClose");
  game.Wait(3);
  EXPECT_TRUE(standings.SmallLeaderboard().IsVisible());
  EXPECT_TRUE(rows[2]->IsActiveSelf());
  EXPECT_FALSE(rows[3]->IsActiveSelf());
  EXPECT_FALSE(rows.back()->IsActiveSelf());
}

// Under the week's multiplier the pop-up first shows the amount configured, then twice it.
TEST_F(BoardScreenTest, ADoubledRewardShowsItsAmountTwice) {
  OpenTheBoard();
  Week()->rewardsMultiplier = true;
  // A forced one keeps the ball where it is and still pays, so the test does not depend on the
  // spots ahead.
  game.Get<DataManager>().boardService->SetNextRollNumber(1);
  game.Tap("RollButton");
  ASSERT_TRUE(game.WaitFor([&] { return game.Sees("GiftBagReward"); }));
  // The pop-up is looked at 0.5, 2 and 4 after it appears: it shows 5, then 5 x 2 = 10, then is
  // gone. A change to its timing has to keep these moments within the same stages.
  game.Wait(0.5f);
  EXPECT_TRUE(game.Sees("GiftBagReward/\"5\""));
  game.Wait(1.5f);
  EXPECT_TRUE(game.Sees("GiftBagReward/\"10\""));
  game.Wait(2);
  EXPECT_FALSE(game.Sees("GiftBagReward"));
}

// The ball moves on before a milestone's amount has risen away: it still goes, and stays on screen.
TEST_F(BoardScreenTest, APassedMilestoneFloatsItsAmountAwayInsideTheScreen) {
  OpenTheBoard();
  const std::vector<BoardTileView*> tiles = game.Stage().FindAll<BoardTileView>();
  const Rect screen = game.Stage().Display().CanvasRect();
  int amountsSeen = 0;
  const size_t count = tiles.size();
  for (size_t at = 0; at < count; ++at) {
    BoardTileView& tile = *tiles[at];
    if (tile.TileWarehouse().RewardType != RewardKind::VipMilestone) continue;
    // The second argument is the tile before this one on the ring. Adding count before subtracting
    // 1 keeps the unsigned index from dropping below zero: with 30 tiles, tile 0 gets (0 + 30 - 1)
    // % 30 = 29.
    tile.TileHit(false, *tiles[(at + count - 1) % count]);
    game.Wait(0.3f);
    // The next tile is hit after 0.3, while the amount is still in the air, with the milestone now
    // as the tile behind.
    tiles[(at + 1) % count]->TileHit(false, tile);
    for (Text* amount : tile.FindAll<Text>()) {
      if (!amount->IsVisible()) continue;
      ++amountsSeen;
      const Rect bounds = amount->GlobalBounds();
      // Both rectangles are axis-aligned, so two opposite corners inside the screen mean that the
      // whole amount is inside.
      EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << at;
    }
    game.Wait(1.5f);
    for (Text* amount : tile.FindAll<Text>())
      EXPECT_FALSE(amount->IsVisible()) << at;
  }
  // Without this count the test would also pass if the board had no milestone or no amount had
  // been visible.
  EXPECT_GT(amountsSeen, 0);
}

// Places, lounges and gift boxes come from the server; those without a picture are left out.
TEST_F(BoardScreenTest, PlacesLoungesAndBoxesWithoutAPictureAreLeftOut) {
  StartOnHome(game);
  Node& stage = game.Stage();
  // The pairs cover missing values, zero, negatives and places on both sides of 3. The check that
  // a place exists comes first, as reading an empty optional is undefined.
  for (const auto& [place, lounge] : std::vector<std::pair<std::optional<int>, std::optional<int>>>{
           {std::nullopt, std::nullopt}, {0, 0}, {21, 4}, {-3, -1}, {3, 3}}) {
    stage.Add<WeekEndedPopup>(place && *place <= 3).SetData(place, lounge);
  }
  for (const int gift : {0, 8, -1, 7})
    stage.Add<SmallGiftsOutline>().SetData(gift, kWhite);
  // A missing picture would be a fault, which ends the wait with an error.
  EXPECT_NO_THROW(game.Wait(0.5f));
}

}  // namespace
}  // namespace mm
