/*
 * Takes a player through the game to the leaderboard tab and taps through its lists, checking
 * after each tap which list is current and what is visible. The skip past the unlock, the restart
 * and the wait for a free home must come in that order before the tab is tapped.
 */
#include "meta/events/leaderboard/leaderboard_manager.h"
#include "meta/events/leaderboard/leaderboard_tabs.h"
#include "tests/home/home_fixture.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_setups.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr int kPastTheLeaderboardsUnlock = 90;

// A player who has just unlocked the leaderboard, on its tab.
class LeaderboardScreen : public HomeFixture {
 protected:
  void SetUp() override {
    Start();
    SkipAheadTo(game, kPastTheLeaderboardsUnlock);
    game.Restart();
    // A failed assertion leaves SetUp at once, so nothing is tapped on a blocked home.
    ASSERT_TRUE(UntilHomeIsFree(game));
    game.Tap("LeadersTab");
    game.Until("LeaderboardRows");
  }

  LeaderboardManager& Screen() { return *game.Find<LeaderboardManager>(); }
};

TEST_F(LeaderboardScreen, EachTabDrawsItsListAndOnlyTheFriendsTabInvites) {
  EXPECT_EQ(Screen().CurrentTab(), LeaderboardManager::kCountry);
  EXPECT_TRUE(game.Sees("BoardRow"));
  EXPECT_FALSE(game.Sees("InviteFriends"));

  game.Tap("WorldList");
  game.Wait(0.5f);
  EXPECT_EQ(Screen().CurrentTab(), LeaderboardManager::kWorld);
  EXPECT_TRUE(game.Sees("BoardRow"));

  game.Tap("FriendsList");
  game.Wait(0.5f);
  EXPECT_EQ(Screen().CurrentTab(), LeaderboardManager::kFriends);
  // Without a Facebook link and without friends, the tab asks for them instead.
  EXPECT_EQ(game.Sees("ConnectFacebook"), Screen().HidesFriends());
  // Rows and the Facebook button exclude each other, so the check holds whichever state
  // HidesFriends() reports.
  EXPECT_EQ(game.Sees("BoardRow"), !Screen().HidesFriends());

  game.Tap("CountryList");
  game.Wait(0.5f);
  EXPECT_EQ(Screen().CurrentTab(), LeaderboardManager::kCountry);
  // Going back must also clear what the friends tab had put up.
  EXPECT_FALSE(game.Sees("ConnectFacebook"));
  for (TabButton* tab : Screen().FindAll<TabButton>())
    EXPECT_TRUE(game.Sees(tab->Type() + "List")) << tab->Type();
}

}  // namespace
}  // namespace mm
