/*
 * Walks a new player through the first parties and the fans tour, restarting the app at chosen
 * moments to check that the road can still be followed to its end. Moments are reached by going on
 * until a condition holds, and progress is judged by the current scene, its progress and the
 * onboarding status. FinishTheTour drives the tour for the parameterised test, which uses its
 * callback to count taps and to restart at one of them.
 */
#include "tests/support/party_game.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

constexpr double kLongWait = 3600;

// Follows the hands to the end of the fans tour, opening and leaving the fans screen by itself and
// waiting wherever the tour gives no hand. `afterTap` may interfere.
bool FinishTheTour(PartyGame& game, const std::function<void()>& afterTap) {
  // A look lasts half a second: without a tap, the loop moves by itself after 4 looks (2 seconds)
  // on a free home, but after 40 (20 seconds) elsewhere.
  constexpr int kLooksBeforeMoving = 40;
  int idleLooks = 0;
  for (int look = 0; look < 1500 && !game.Fans().IsFansOnboardingDone(); ++look) {
    game.Wait(0.5f);
    if (game.TapOnward()) {
      idleLooks = 0;
      afterTap();
    } else if (++idleLooks >= (IsHomeFree(game) ? 4 : kLooksBeforeMoving)) {
      idleLooks = 0;
      game.Away(kLongWait);
      game.Wait(2);
      // A hand that has appeared in the meantime is left to TapOnward at the next look.
      if (game.Sees("Hand")) continue;
      if (!game.Sees("FansScene")) {
        game.Tap("FansButton");
      } else {
        game.Tap(game.Sees("StartParty") ? "StartParty" : "CloseFans");
      }
    }
  }
  // False when the 1500 looks ran out first.
  return game.Fans().IsFansOnboardingDone();
}

TEST(PartyRoad, ANewPlayerReachesTheFirstDownloadedPartyByTapsAlone) {
  PartyGame game;
  game.Start();
  game.Tap("SkipButton");
  // Stops as soon as scene 3 is reached; 60 wins is only the limit that keeps a stuck player from
  // looping for ever.
  for (int wins = 0; wins < 60 && game.User().current_scene < 3; ++wins)
    PlayJourney(game, 1);
  EXPECT_EQ(game.User().current_scene, 3);
  EXPECT_GE(game.Fans().GetFansOnboardingStatus(), FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
}

TEST(PartyRoad, ARestartDuringTheFirstChatTheFirstBuildOrTheSecondEndingLosesNothing) {
  PartyGame game;
  const auto restartAt = [&](const std::function<bool()>& moment) {
    ASSERT_TRUE(game.GoOnUntil(moment));
    game.Restart();
  };
  game.Start();
  restartAt([&] { return game.Sees("Envelope"); });
  ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("MainScene"); }));
  game.Until("Hand");
  game.Tap("PlayDeck");
  game.Until("GamesPort");
  PlayLevel(game, 1);
  game.Tap("ClaimRewards");
  restartAt([&] { return game.Sees("TasksPopup"); });
  restartAt([&] { return game.User().scene_progress > 0; });
  PlayJourney(game, 1);

  // Skips ahead by writing the tour off as cleared and building party 1 whole; the restart then
  // starts the app from that state.
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
  game.Hub().ForceBuildAll(1);
  game.Restart();
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  game.BuyLastTask();
  restartAt([&] { return game.Sees("GenericEndOfPartyScene"); });
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_EQ(game.User().current_scene, 3);
  game.BuyTask(1);
  ASSERT_TRUE(game.GoOnUntil([&] { return game.User().scene_progress > 0; }));
}

TEST(PartyRoad, BuyingTheWholeFirstPartyLeadsThroughTheTourToo) {
  PartyGame game;
  game.StartInParty(1);
  game.Hub().setStars(13);
  game.Away(1);
  ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("FansScene"); }));
  // Of the 13 stars 1 is left, so the party's tasks took 12.
  EXPECT_EQ(game.User().stars, 1);
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_EQ(game.User().current_scene, 2);
  EXPECT_GE(game.Fans().GetFansOnboardingStatus(), FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
}

// The parameter is the number of taps, after the last task of party 1, at which the app is closed.
class PartyRoadRestart : public testing::TestWithParam<int> {};

TEST_P(PartyRoadRestart, TheTourCanBeFinishedAndTheNextPartyBuilt) {
  PartyGame game;
  game.StartInParty(1);
  game.BuyLastTask();
  game.Wait(3);
  int taps = 0;
  // Counts its own calls and restarts at one of them only. The direct call below is number 0,
  // before any tap of the tour; with a parameter of 3 the restart follows the third tap that
  // FinishTheTour reports.
  const auto restartWhenDue = [&] {
    if (taps++ != GetParam()) return;
    game.Wait(2);
    game.Restart(kLongWait);
    game.Until("MainScene");
  };
  restartWhenDue();
  ASSERT_TRUE(FinishTheTour(game, restartWhenDue)) << game.Tree();
  // Guards the range of parameters: 22 needs 23 calls, the direct one and 22 taps, or else no
  // restart was tested.
  ASSERT_GT(taps, GetParam()) << "the road has fewer taps than that";

  // Goes on until the "Got it!" button has gone and InviteGuests and FansScene are either both
  // there or both absent.
  game.GoOnUntil([&] {
    return !game.Sees("\"Got it!\"") && game.Sees("InviteGuests") == game.Sees("FansScene");
  });
  if (game.Sees("FansScene")) game.Tap("CloseFans");
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  ASSERT_EQ(game.User().current_scene, 2);
  game.BuyTask(1);
  ASSERT_TRUE(UntilHomeIsFree(game));
  EXPECT_GT(game.User().scene_progress, 0);
}

INSTANTIATE_TEST_SUITE_P(AfterEachTap, PartyRoadRestart, testing::Range(0, 23));

}  // namespace
}  // namespace mm
