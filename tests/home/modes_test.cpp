/*
 * Checks how the home moves between its parties, Stars and VIP modes, and what each move shows,
 * takes and gives. Most tests set stars, a tournament or a stored mode first, then call
 * ComeBackFromAGame, which makes the home go through its interactors again and act on the new
 * data. The shown mode and the data's mode are held apart, so several tests look at both or set
 * just one of them. The first visit to the VIP league has a tutorial that must be walked through
 * before the home gets free.
 */
#include "core/data/data_mode_manager.h"
#include "core/settings/gift_box.h"
#include "home/modes/platform_mode_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/modes/vip_prefab_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/view/party_manager.h"
#include "tests/home/home_fixture.h"
#include "tests/home/probe.h"
#include "tools/drive/home_modes.h"

namespace mm {
namespace {

class Modes : public HomeFixture {
 protected:
  PlatformModeManager& Shown() { return *Queue().platformModeManager; }

  // Leaves the home free in VIP mode with the league already visited. If the welcome's hand shows,
  // the board has to be opened and closed first, because the home stays locked until then.
  void EnterVip() {
    Start();
    SwitchHomeMode(game, PlatformMode::VIP);
    game.Tap("\"Enter\"");
    game.Wait(4);
    if (game.Sees("Hand")) {
      game.Tap("Hand");
      LeaveTheBoard();
    }
    ASSERT_TRUE(UntilHomeIsFree(game));
  }

  // The first visit's tutorial holds the board until its three steps are read.
  void LeaveTheBoard() {
    for (int step = 0; step < 3; ++step)
      game.Tap("TutorialContinue");
    game.Tap("BoardCloseButton");
    game.Wait(1);
  }

  // Calls both ends of a game session without running a level. Data changed beforehand is picked
  // up in the round of reports that follows.
  void ComeBackFromAGame() {
    Home().OnPlaySession();
    Home().OnGameQuit();
  }
};

TEST_F(Modes, TwentyStarsBuyOneGiftInStarsMode) {
  Start();
  SwitchHomeMode(game, PlatformMode::Stars);
  ASSERT_TRUE(UntilHomeIsFree(game));
  const int cash = Data().UserData().cash;
  // One gift costs 20 stars. From 45 the claim leaves 25, enough for another gift, yet one return
  // from a game must sell only one.
  Data().setStars(45);
  ComeBackFromAGame();
  game.Tap("ClaimGiftButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Data().UserData().stars, 25);
  EXPECT_EQ(Data().UserData().cash,
            cash + Data().getGiftBoxById(game.Prefs().GetInt("default_gift_id")).cash);
}

TEST_F(Modes, TheLastGiftCompletesStarsMode) {
  Start();
  SwitchHomeMode(game, PlatformMode::Stars);
  ASSERT_TRUE(UntilHomeIsFree(game));
  // 25 stars pay for one gift and leave 5, too few for the next, so the home goes on to parties.
  Data().setStars(25);
  ComeBackFromAGame();
  game.Tap("ClaimGiftButton");
  // The move to another mode runs before the home is free, hence the longer limit.
  EXPECT_TRUE(UntilHomeIsFree(game, 40));
  EXPECT_EQ(Data().UserData().stars, 5);
  EXPECT_EQ(Shown().CurrentMode(), PlatformMode::Parties);
}

// Out of parties while no VIP week was on, the player waits in Stars mode. The events' list that a
// later start fetches brings the week, and the gift that uses up the stars leads to the league.
TEST_F(Modes, WithNoPartyLeftTheLastGiftLeadsToTheVipLeague) {
  Start();
  Data().OnFeatureUnlocked(FEATURES::TOURNAMENTS);
  // These values go straight into the stored preferences; the restart makes the game load them as
  // its own state.
  game.Prefs().SetInt("current_scene", Data().GetLastAvailableScene());
  game.Prefs().SetFloat("scene_progress", 100);
  game.Prefs().SetInt("platform_mode_status", static_cast<int>(PlatformMode::Stars));
  game.Restart(5 * 24 * 3600);
  ASSERT_TRUE(UntilHomeIsFree(game, 40));
  ASSERT_EQ(Shown().CurrentMode(), PlatformMode::Stars);
  // The stars come only once the week is available. A gift claimed earlier would find no league to
  // lead to.
  ASSERT_TRUE(game.WaitFor([&] { return game.Get<DataModeManager>().VipAvailable(); }, 20));
  Data().setStars(25);
  ComeBackFromAGame();
  game.Tap("ClaimGiftButton");
  game.Tap("\"Enter\"");
  EXPECT_TRUE(game.WaitFor([&] { return Shown().CurrentMode() == PlatformMode::VIP; }));
  EXPECT_EQ(game.Get<DataModeManager>().GetCurrentMode(), PlatformMode::VIP);
  game.Wait(4);
  EXPECT_TRUE(game.Sees("VipStage"));
}

TEST_F(Modes, TheGiftSceneTakesAndGivesNothingInOtherModes) {
  Start();
  Data().setStars(45);
  const int cash = Data().UserData().cash;
  // Loads the scene directly while the home is not in Stars mode. The claim must only close it:
  // the 45 stars would be enough to pay, but neither they nor the cash may change.
  game.Stage().Scenes().Load("GiftScene");
  game.Tap("ClaimGiftButton");
  EXPECT_TRUE(game.WaitFor([&] { return !IsLoaded("GiftScene"); }));
  EXPECT_EQ(Data().UserData().stars, 45);
  EXPECT_EQ(Data().UserData().cash, cash);
}

TEST_F(Modes, AFinishedSwitchLeavesTheNextTurnAlone) {
  Start();
  std::vector<int> turns;
  SwitchHomeMode(game, PlatformMode::Stars);
  // Asked for straight after the switch and never resolved, so the list must still hold a single
  // 90 after four seconds in which anything left over from the switch could disturb the queue.
  Home().Add<Probe>(90, turns).RequestHomeAction(true);
  game.Wait(4);
  EXPECT_EQ(turns, std::vector{90});
}

// The welcome's hand points at the league after its turn has ended: only the league takes a
// press until it has been visited, so no popup opens under the hand.
TEST_F(Modes, TheWelcomesHandLocksAllButTheLeague) {
  Start();
  SwitchHomeMode(game, PlatformMode::VIP);
  game.Tap("\"Enter\"");
  game.Wait(4);
  ASSERT_TRUE(game.Sees("Hand"));
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
  // With a limit of 1 the tap gives up by throwing, which is how a button that takes no press
  // shows itself here.
  EXPECT_THROW(game.Tap("SettingsButton", 1), DriveError);
  game.Tap("Hand");
  LeaveTheBoard();
  ASSERT_TRUE(UntilHomeIsFree(game));
  game.Tap("SettingsButton");
  EXPECT_TRUE(game.WaitFor([&] { return game.Sees("SettingsPopupScene"); }, 3));
}

TEST_F(Modes, TheLoungeTakesThePartysPlaceAndSurvivesARestart) {
  EnterVip();
  // The first pass checks the mode as entered, the second the mode as loaded after the restart
  // that ends the first.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Shown().CurrentMode(), PlatformMode::VIP);
    EXPECT_TRUE(game.Sees("VipStage") && game.Sees("VipButton"));
    EXPECT_FALSE(game.Sees("TasksButton") || Home().partyManager->CurrentParty());
    ComeBackFromAGame();
    EXPECT_TRUE(UntilHomeIsFree(game));
    game.Restart();
    ASSERT_TRUE(UntilHomeIsFree(game));
  }
}

TEST_F(Modes, LeavingVipFollowsTheDataModeToStars) {
  EnterVip();
  game.Prefs().SetInt("platform_mode_status", static_cast<int>(PlatformMode::Stars));
  // Only the data's mode becomes Stars here, while the home still shows VIP. Claiming the reward
  // must then take the home to the mode the data names.
  game.Get<DataModeManager>().Load();
  Home().vIPHomeManager->OnVIPRewardClaimed();
  ASSERT_TRUE(UntilHomeIsFree(game));
  game.Wait(2);
  EXPECT_EQ(Shown().CurrentMode(), PlatformMode::Stars);
  EXPECT_TRUE(Home().partyManager->CurrentParty());
  EXPECT_FALSE(game.Sees("VipStage"));
  EXPECT_FALSE(game.Prefs().HasKey("onboarding_vip"));
}

TEST_F(Modes, LeavingVipForPartiesBringsAPartyBack) {
  EnterVip();
  SwitchHomeMode(game, PlatformMode::Parties);
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_TRUE(game.Sees("Party") && game.Sees("TasksButton"));
  EXPECT_FALSE(game.Sees("VipStage") || game.Sees("VipButton"));
}

TEST_F(Modes, AFinishedWeekWithoutARewardStillReports) {
  EnterVip();
  // The pointer leads to the tournament that the home itself uses, so changes made through it are
  // what the home finds after the game.
  const TournamentPtr week = Home().vIPHomeManager->CurrentVipTournament();
  week->status = TOURNAMENT_STATUS::FINISHED;
  // With no rewards there is nothing to claim and no popup to close, so the interactor has to end
  // its part by itself.
  week->rewards.clear();
  ComeBackFromAGame();
  game.Wait(3);
  EXPECT_FALSE(Queue().isProccessing);
}

TEST_F(Modes, AWonWeekShowsItsPopupAndThenMovesOn) {
  EnterVip();
  const TournamentPtr week = Home().vIPHomeManager->CurrentVipTournament();
  week->status = TOURNAMENT_STATUS::FINISHED;
  week->score = 1'000'000;
  week->rank = 1;
  ComeBackFromAGame();
  // The week is claimed in two presses: the first marks it as claimed, the second takes the gift
  // and lets the home move on to parties.
  game.Tap("VipWeekEnded/ClaimButton");
  EXPECT_EQ(week->status, TOURNAMENT_STATUS::CLAIMED_GIFT);
  game.Tap("VipWeekEnded/ClaimGiftButton");
  game.Wait(2);
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Shown().CurrentMode(), PlatformMode::Parties);
}

TEST_F(Modes, AMissingWeekStillReports) {
  // A second game of its own, without a network. The fixture's helpers reach the other game, so
  // everything here is looked up in this one.
  Harness offline({.platform = {.offline = true}});
  StartOnHome(offline);
  HomeManager& home = *offline.Find<HomeManager>();
  offline.Prefs().SetInt("onboarding_vip", 1);
  ASSERT_FALSE(home.vIPHomeManager->CurrentVipTournament());
  // Set directly, past the usual switch, to get a home in VIP mode that has no tournament.
  home.homeInteractorsManager->platformModeManager->currentMode = PlatformMode::VIP;
  home.OnPlaySession();
  // OnPlaySession makes the home expect a report. The update must give it even with no tournament
  // to look at, or the queue would wait for it.
  home.vIPHomeManager->UpdateInteractionComponent();
  EXPECT_FALSE(home.homeInteractorsManager->OwesReport(*home.vIPHomeManager));
}

}  // namespace
}  // namespace mm
