/*
 * Ends a running level in different ways and checks that the home always gets free and its deck
 * starts another level. SetUp leaves each test inside a level, the test body leaves it by a win, a
 * loss, a quit or a restart, and ExpectDeckToPlayAgain closes the circle. Some tests put a popup,
 * an ad or a purchase in between, since each of these has to be finished before the deck can be
 * pressed.
 */
#include "core/data/i_ads_manager.h"
#include "engine/ui/scroll_view.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "tests/home/home_fixture.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

class BackFromALevel : public HomeFixture {
 protected:
  void SetUp() override {
    Start();
    PressDeck();
  }

  void PressDeck() {
    game.Tap("PlayDeck");
    WaitUntilLevelRuns(game);
  }

  // Ends the level through its host, without playing it, so the screens that follow a win or a
  // loss come up as usual.
  void EndLevel(bool won) {
    auto& host = game.Get<PlatformGames>();
    host.EndLevel(won, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  }

  void ExpectDeckToPlayAgain() {
    // A failed assertion leaves only this helper, not the test that called it, so it is the last
    // call of each test.
    ASSERT_TRUE(UntilHomeIsFree(game));
    PressDeck();
    EXPECT_TRUE(game.Get<PlatformGames>().IsGameRunning);
  }
};

TEST_F(BackFromALevel, Won) {
  EndLevel(true);
  game.Tap("ClaimRewards");
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, Lost) {
  EndLevel(false);
  game.Tap("DeclinePlayOn");
  game.Wait(3);
  // This second question is not certain to appear, so it is answered only if it is on screen after
  // the wait.
  if (game.Sees("GiveUp")) game.Tap("GiveUp");
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, Quit) {
  game.Tap("LevelSettings");
  game.Tap("LeaveButton");
  game.Tap("QuitLevelButton");
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, ClosedDuringTheLevel) {
  game.Restart();
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, AwayDuringTheLevelWithAPopupWaiting) {
  game.Away(7200);
  Queue().AskShowPopup("RateUsScene");
  // The popup was asked for while the level runs, so it has to stay in the queue until the rewards
  // are claimed.
  game.Wait(1);
  EXPECT_FALSE(IsLoaded("RateUsScene"));
  EndLevel(true);
  game.Tap("ClaimRewards");
  game.Tap("RateUsScene/CloseButton");
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, WithAnInterstitialDue) {
  EndLevel(true);
  // Raised between the end of the level and the claim, so that the ad stands between the claim and
  // the home.
  Data().AdsManager->InterstitialAdReadyToShow.Raise();
  game.Tap("ClaimRewards");
  game.Tap("TestClose");
  ExpectDeckToPlayAgain();
}

// What is bought inside a level leaves the home locked: the turns after the level free it, and
// none of them plays on a home that takes taps.
TEST_F(BackFromALevel, WithAPurchaseDuringTheLevelAndAPopupWaiting) {
  constexpr char kBuyCash[] = "Buy.com.quarble.cash.a";
  Queue().AskShowPopup("RateUsScene");
  Hub().popupsManager->ShowInnerPopup("ShopPopupScene");
  game.Until("ShopPopupScene");
  game.Wait(0.5f);
  // Several nodes can carry this name, so only the active ones are taken. The last one is scrolled
  // to the centre of its list, where a tap can reach it.
  std::vector<Node*> buttons = game.Stage().Collect(
      [&](Node& node) { return node.IsNamed(kBuyCash) && node.IsActiveInHierarchy(); });
  ASSERT_FALSE(buttons.empty());
  auto* scroll = buttons.back()->FindAncestor<ScrollView>();
  scroll->SetOffset(scroll->OffsetToCenter(*buttons.back()));
  game.Wait(0.5f);
  game.Tap(kBuyCash);
  game.Tap("TestBuy");
  game.Tap("ClaimPurchase");
  ASSERT_TRUE(game.WaitFor([&] { return !IsLoaded("ShopPopupScene"); }));
  game.Wait(1);
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
  EndLevel(true);
  game.Tap("ClaimRewards");
  game.Until("RateUsScene");
  // The popup's turn keeps the lock that the purchase left behind; it ends with the tap on the
  // close button.
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
  game.Tap("RateUsScene/CloseButton");
  ExpectDeckToPlayAgain();
}

}  // namespace
}  // namespace mm
