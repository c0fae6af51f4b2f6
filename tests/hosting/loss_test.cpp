/*
 * Follows a lost level through its offers: paying to play on, the shop, the rewarded ad, giving up
 * and leaving. The tests end the stub level through the host and then tap the banner as a player
 * would. They read the outcome from the cash, from the moves that the stub was revived with and
 * from the number of level ends the hub reports. Others cover level files that cannot be played,
 * the pictures of the offers and taps in quick succession.
 */
#include "engine/input/input_router.h"
#include "games/game_registry.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/fail/revive_offer.h"
#include "hosting/port/games_port_manager.h"
#include "tests/hosting/hosting_test.h"
#include "tests/support/double_tap.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

using Losing = HostingTest;

TEST_F(Losing, EachPlayOnCostsMoreAndResumesTheLevel) {
  // Just enough for both offers: the first costs 200 and leaves 350, and the second costs those
  // 350.
  Hub().setCash(550);
  StartLevel(game_id::kPipeConnect);
  Lose();
  app.Tap("PlayOn");
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cash, 350);

  Lose();
  app.Tap("DeclinePlayOn");
  app.Tap("SecondPlayOn");
  EXPECT_EQ(User().cash, 0);
  EXPECT_FALSE(Host().IsGamePaused());
  EXPECT_EQ(script.revivedWithMoves, (std::vector{5, 5}));
  Win();
  Claim();
  ExpectHome();
}

TEST_F(Losing, TooLittleCashOpensTheShopAndKeepsTheOffer) {
  // One short of the first price of 200, so the 1 added while the shop is open makes the same
  // offer affordable.
  Hub().setCash(199);
  StartLevel();
  Lose();
  app.Tap("PlayOn");
  app.Until("ShopPopupScene");
  Hub().addCash(1);
  app.Tap("ShopPopupScene/CloseButton");
  app.Tap("PlayOn");
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cash, 0);
}

TEST_F(Losing, TheShopSetsTheBannerAsideUntilItCloses) {
  Hub().setCash(0);
  StartLevel();
  Lose();
  app.Tap("PlayOn");
  app.Until("ShopPopupScene");
  // Gives the banner time to go before it is looked for.
  app.Wait(0.5f);
  EXPECT_FALSE(app.Sees("PlayOn"));
  app.Tap("ShopPopupScene/CloseButton");
  app.Until("PlayOn");
}

TEST_F(Losing, AMissingShopLeavesTheOfferInView) {
  // An empty scene stands where the shop should open, so the tap on PlayOn leads nowhere and the
  // offer must stay.
  ReplaceScenes("ShopPopupScene", 0, [] { return std::make_unique<Scene>(); });
  Hub().setCash(0);
  StartLevel();
  Lose();
  app.Tap("PlayOn");
  app.Wait(1);
  EXPECT_TRUE(app.Sees("PlayOn"));
}

TEST_F(Losing, AQuitPopupAskedForAsTheLevelIsWonDoesNotOutliveIt) {
  StartLevel();
  // No frame passes between asking for the popup and the win, so the popup has had no chance to
  // open when the level ends.
  Host().gamesPortManager->LevelEnd().LeaveGame();
  Win();
  Claim();
  EXPECT_FALSE(app.Sees("QuitGamePopup"));
}

TEST_F(Losing, GivingUpEndsTheLevelASecondTimeAndGoesHome) {
  int levelEnds = 0;
  Hub().HandleGameLevelEnd.Subscribe(app.Stage(),
                                     [&](bool, int, int, int, int, int) { ++levelEnds; });
  StartLevel();
  Lose();
  app.Tap("DeclinePlayOn");
  app.Tap("GiveUp");
  ExpectHome();
  // The loss itself is the first end, and giving up is the second.
  EXPECT_EQ(levelEnds, 2);
  EXPECT_EQ(User().stars, 0);
}

TEST_F(Losing, AnAdGrantsThePromisedMovesForThatReviveAlone) {
  // SetUp has booted once already, so this is the second session, which the ads need.
  Boot();
  StartLevel(game_id::kPipeConnect);
  const int cash = User().cash;
  Lose();
  app.Tap("DeclinePlayOn");
  EXPECT_EQ(TextOf("AdOffer"), "Get 3 moves to continue!");
  app.Tap("WatchAd");
  app.Tap("TestWatch");
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cash, cash);

  Lose();
  app.Tap("PlayOn");
  WaitUntilLevelRuns(app);
  // The 3 moves of the ad are not kept for later: the next revive, paid in cash, gives 5 again.
  EXPECT_EQ(script.revivedWithMoves, (std::vector{3, 5}));
}

TEST_F(Losing, AnAdClosedEarlyBringsTheSecondScreenBack) {
  Boot();
  StartLevel();
  Lose();
  app.Tap("DeclinePlayOn");
  app.Tap("WatchAd");
  app.Tap("TestCancel");
  app.Tap("GiveUp");
  ExpectHome();
  // The ad was cancelled, so the stub must not have been asked to play on.
  EXPECT_TRUE(script.revivedWithMoves.empty());
}

TEST_F(Losing, OnlyRunningOutOfMovesIsOfferedAnAd) {
  Boot();
  StartLevel();
  Lose(FailMode::OutOfSpace);
  EXPECT_EQ(TextOf("ReviveOffer"), "Clear 12 Tiles");
  app.Tap("DeclinePlayOn");
  // Waits for the second screen first. Otherwise the missing ad button would prove nothing.
  app.Until("SecondPlayOn");
  EXPECT_FALSE(app.Sees("WatchAd"));
}

TEST_F(Losing, AShortListOfMessagesFallsBackOnItsFirst) {
  // This is a copy, so the changed games have to be handed back before the level starts.
  std::vector<Game> games = Games().getAllGames();
  for (Game& game : games) {
    game.fail_messages = {"First", "Second"};
  }
  Games().setUserGames(games);
  StartLevel();
  // Two messages do not reach as far as this fail mode, so the first one is shown.
  Lose(FailMode::Bomb);
  app.Until("\"First\"");
}

TEST_F(Losing, LeaveStillWorksAfterALossClosedTheGameInfo) {
  StartLevel();
  app.Tap("LevelSettings");
  app.Wait(1);
  app.Tap("GameInfoButton");
  app.Until("GameInfoPopup");
  // The loss comes with the info popup open over the settings. Leave then has to work again after
  // the revive.
  Lose();
  app.Tap("PlayOn");
  WaitUntilLevelRuns(app);
  Leave();
  ExpectHome();
}

// The level ends in the frame in which Leave is tapped, before the quit popup has gone: the lost
// level is not left behind the banner's back, and the banner goes on to its offer.
TEST_F(Losing, LeaveTappedInTheFrameOfALossLeavesTheBannerItsLevel) {
  StartLevel();
  app.Tap("LevelSettings");
  app.Wait(1);
  app.Tap("LeaveButton");
  // The point is taken while the button still stands. After the loss the press goes straight to
  // the router, so that no frame comes between the two.
  const Vec2 leave = *kit::TapPointOf(app.Until("QuitLevelButton"));
  Lose();
  InputRouter& input = app.Application().Input();
  input.Press(leave);
  input.Release(leave);

  app.Tap("DeclinePlayOn");
  app.Tap("GiveUp");
  ExpectHome();
}

TEST_F(Losing, ABadLevelFileIsLoggedAndLeadsHome) {
  // "absent.json" is left out on purpose. The others are broken JSON, a value of the wrong type,
  // and a file that reads well but has no moves.
  app.System().assets.Mount("test", {{"torn.json", "{"},
                                     {"mistyped.json", R"({"moves": []})"},
                                     {"hopeless.json", R"({"moves": 0})"}});
  for (const char* file : {"absent.json", "torn.json", "mistyped.json", "hopeless.json"}) {
    script.levelFile = file;
    // Launch rather than StartLevel, which would wait for a level that never runs.
    Launch();
    app.Wait(1);
    EXPECT_TRUE(Logged(std::string(file) + " cannot be played")) << file;
    ExpectHome();
  }
}

TEST(ReviveOffer, IsWordedByGameAndFailMode) {
  const auto picture = [](int gameId, FailMode mode, int moves = 5) {
    // What a game clears when it runs out of space comes from its record, so the test follows the
    // registry.
    const SpaceRevive space = FindGame(kGames, gameId)->spaceRevive;
    return ReviveOfferFor(mode, {.game_id = gameId, .extraMoves = moves}, space).picture;
  };
  EXPECT_EQ(picture(game_id::kTileMatch, FailMode::OutOfSpace), "port/revive_tray");
  // Its other fail modes are revived by clearing what caused them, as in the other games.
  EXPECT_EQ(picture(game_id::kTileMatch, FailMode::Bomb), "port/revive_bomb");
  EXPECT_EQ(picture(game_id::kTileMatch, FailMode::Glass), "port/revive_glass");
  EXPECT_EQ(picture(game_id::kTileMatch, FailMode::Curtain), "port/revive_curtain");
  EXPECT_EQ(picture(game_id::kMergeShooter, FailMode::OutOfSpace), "port/revive_tiles");
  EXPECT_EQ(picture(game_id::kColumnDrop, FailMode::OutOfSpace), "port/revive_rows");
  EXPECT_EQ(picture(game_id::kFlood, FailMode::OutOfMoves, 40), "port/revive_moves");
  // A count without a sprite of its own gives an empty name, while the 40 above still gets a
  // picture.
  EXPECT_EQ(MovesSprite(1), "");
}

class QuickTapsAfterALoss : public Losing, public testing::WithParamInterface<TapGap> {};

// Each play-on is paid and granted once, and giving up quits once.
TEST_P(QuickTapsAfterALoss, CountOnce) {
  // 200 and 350 are the two prices. If a double tap paid twice, the first revive would already
  // leave 0 instead of 350.
  Hub().setCash(550);
  StartLevel(game_id::kPipeConnect);
  Lose();
  TapTwice(app, "PlayOn", GetParam());
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cash, 350);

  Lose();
  app.Tap("DeclinePlayOn");
  TapTwice(app, "SecondPlayOn", GetParam());
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cash, 0);
  EXPECT_EQ(script.revivedWithMoves, (std::vector{5, 5}));

  Lose();
  app.Tap("DeclinePlayOn");
  int levelEnds = 0;
  // Subscribed only after the third loss, so the count holds nothing but the ends that giving up
  // causes.
  Hub().HandleGameLevelEnd.Subscribe(app.Stage(),
                                     [&](bool, int, int, int, int, int) { ++levelEnds; });
  TapTwice(app, "GiveUp", GetParam());
  ExpectHome();
  EXPECT_EQ(levelEnds, 1);
  EXPECT_EQ(LoadedGameScenes(app), 0);
}

INSTANTIATE_TEST_SUITE_P(Gaps, QuickTapsAfterALoss,
                         testing::Values(TapGap::OneFrame, TapGap::TwoFrames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
