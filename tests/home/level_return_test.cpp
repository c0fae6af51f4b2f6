#include "core/data/i_ads_manager.h"
#include "hosting/flow/platform_games.h"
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

  void EndLevel(bool won) {
    auto& host = game.Get<PlatformGames>();
    host.EndLevel(won, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  }

  void ExpectDeckToPlayAgain() {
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
  game.Wait(1);
  EXPECT_FALSE(IsLoaded("RateUsScene"));
  EndLevel(true);
  game.Tap("ClaimRewards");
  game.Tap("RateUsScene/CloseButton");
  ExpectDeckToPlayAgain();
}

TEST_F(BackFromALevel, WithAnInterstitialDue) {
  EndLevel(true);
  Data().AdsManager->InterstitialAdReadyToShow.Raise();
  game.Tap("ClaimRewards");
  game.Tap("TestClose");
  ExpectDeckToPlayAgain();
}

}  // namespace
}  // namespace mm
