/*
 * Plays levels in the modes beside the normal one, which are friend battles, the daily challenge
 * and the VIP lounge, and checks what each shows, reports and pays. The fixture first moves the
 * player far enough ahead and waits until the home is free. A battle is opened from there and is
 * under way once WaitUntilLevelRuns returns, while the other modes are switched on before
 * StartLevel. Rewards are judged by comparing the user's data before and after.
 */
#include "core/content/asset_downloader.h"
#include "core/data/data_mode_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/settings_manager.h"
#include "games/common/game_root.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "platform/files.h"
#include "platform/zip_archive.h"
#include "tests/hosting/hosting_test.h"
#include "tests/support/home_player.h"
#include "tools/drive/level_setups.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

class GameModes : public HostingTest {
 protected:
  void SetUp() override {
    constexpr int kEnoughForFriends = 160;
    Boot();
    SkipAheadTo(app, kEnoughForFriends);
    // SkipAheadTo works on a started app, and this second Boot starts it again with the progress
    // that was made.
    Boot();
    UntilHomeIsFree(app);
  }
};

// Declining the first offer opens the fail panel, where playing on costs 200 and keeps the round
// alive, so nothing is reported yet. Leaving then reports one failed round and ends the battle.
TEST_F(GameModes, ALostRoundCanBePlayedOnAndAQuitRoundIsReportedAsFailed) {
  std::vector<bool> roundsFailed;
  Host().ChallengeRoundEnded.Subscribe(
      app.Stage(), [&](auto /*battle*/, bool hasFailed) { roundsFailed.push_back(hasFailed); });
  OpenBattle(app, game_id::kConnectDots);
  WaitUntilLevelRuns(app);
  EXPECT_EQ(Host().GetPlatformBackground(), "friends_challenge_bg");

  const int cash = User().cash;
  Lose(FailMode::OutOfSpace);
  app.Tap("DeclinePlayOn");
  app.Until("BattleFailPanel");
  app.Tap("SecondPlayOn");
  EXPECT_EQ(User().cash, cash - 200);
  EXPECT_TRUE(roundsFailed.empty());

  Leave();
  ExpectHome();
  EXPECT_EQ(roundsFailed, std::vector{true});
  EXPECT_FALSE(Host().RunningBattle);
}

// A won battle ends the hosted game and skips the success screen, and the discoballs stay as they
// were.
TEST_F(GameModes, AWonRoundGoesHomeWithoutTheRewardsOfALevel) {
  const int discoballs = User().discoballs;
  OpenBattle(app, game_id::kConnectDots);
  WaitUntilLevelRuns(app);
  Win();
  app.Wait(1);
  EXPECT_FALSE(Host().gamesPortManager);
  EXPECT_FALSE(app.Sees("LevelSuccess"));
  EXPECT_EQ(User().discoballs, discoballs);
}

// The round's opening panel shows both players' badges. A profile over the level would offer a
// challenge, which would start a second level over the first.
TEST_F(GameModes, TheBadgesOfARoundOpenNoProfileOverTheLevel) {
  OpenBattle(app, game_id::kConnectDots);
  app.Until("GoalPanelManager/BadgeWithFlag");
  constexpr float kPanelSlideSeconds = 0.6f;
  // The panel is still sliding when its badges first appear, and a tap point taken then would miss
  // them later.
  app.Wait(kPanelSlideSeconds);
  ASSERT_EQ(VisibleTargets(app.Stage(), "GoalPanelManager/BadgeWithFlag").size(), 2u);
  for (Node* badge : VisibleTargets(app.Stage(), "GoalPanelManager/BadgeWithFlag")) {
    if (const auto point = kit::TapPointOf(*badge)) app.Tap(*point);
  }
  app.Wait(1);
  EXPECT_FALSE(app.Sees("FriendProfile"));
  EXPECT_FALSE(app.Sees("NonFriendProfile"));
  WaitUntilLevelRuns(app);
  // Winning shows that the level still plays on normally after the taps.
  Win();
}

TEST_F(GameModes, TheDailyChallengeShowsItsTimeItsRewardAndItsStakes) {
  Hub().dailyChallengeManager->StartNewDailyChallenge();
  StartLevel();
  EXPECT_EQ(Host().GameMode, GAME_MODE::DC);
  EXPECT_TRUE(app.Sees("DailyChallengeGamesHudView"));
  Win();
  app.Until("DailyChallengeReward");
  Claim();

  // The challenge is still on after its reward was claimed, so losing this level shows how much is
  // left to go.
  StartLevel();
  Lose(FailMode::Bomb);
  app.Tap("DeclinePlayOn");
  app.Until("DailyChallengeFailObject/\"to go!\"");
}

// With no streak bar the timer stands in that bar's row, under the top bar: the board keeps below
// it.
TEST_F(GameModes, TheDailyChallengesTimerStandsAboveTheBoard) {
  Hub().dailyChallengeManager->StartNewDailyChallenge();
  StartLevel();
  const Node& clock = app.Until("DailyChallengeHourglass");
  const Rect hourglass = clock.GlobalBounds();
  // A rectangle without height would make the comparison below say nothing.
  ASSERT_GT(hourglass.Size().y, 0);
  // The y axis points up, so the hourglass's lower edge has to be at or above the board area's
  // upper edge.
  EXPECT_GE(hourglass.min.y, clock.FindAncestor<GameRoot>()->BoardArea().max.y);
}

TEST_F(GameModes, AVipLevelPaysDiceInPlaceOfStars) {
  // The mode needs the lounge's bundle; any party will do for a lounge.
  const std::string lounge = app.System().assets.Read("data/PartiesPrefabs/Party_1.json").value();
  WriteFileAtomically(app.Get<AssetDownloader>().GetBundlePath(SettingsManager::VIP_BUNDLE),
                      WriteZip({{"data/PartiesPrefabs/Party_0.json", lounge}}));
  // The bundle and both preferences must be in place before this Boot. The ASSERT on the mode
  // stops the test early if the app did not come up in VIP.
  app.Prefs().SetInt("platform_mode_status", static_cast<int>(PlatformMode::VIP));
  app.Prefs().SetInt("onboarding_vip", 1);
  Boot();
  ASSERT_EQ(app.Get<DataModeManager>().GetCurrentMode(), PlatformMode::VIP);
  // This is a copy, so the later rewards do not change the values compared against.
  const Userdata before = User();
  Hub().rewardTimersManager->AddRewardsMultiplier(600);
  StartLevel();
  Win();
  app.Until("ClaimRewards");
  // With the rewards multiplier running the win shows +2. That amount goes to the dice and the
  // discoballs, and the stars stay unchanged.
  EXPECT_EQ(TextOf("StarsWon"), "+2");
  Claim();
  app.Wait(5);
  EXPECT_EQ(User().stars, before.stars);
  EXPECT_EQ(User().discoballs, before.discoballs + 2);
  EXPECT_EQ(User().currentDiceAmount, before.currentDiceAmount + 2);
}

}  // namespace
}  // namespace mm
