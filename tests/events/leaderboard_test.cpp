#include "meta/events/leaderboard/leaderboard.h"

#include "platform/time_units.h"
#include "tests/events/events_fixture.h"

namespace mm {
namespace {

class LeaderboardTest : public EventsFixture {
 protected:
  // A world list with these disco balls; the row at `ownIndex` is the player's.
  void ServeWorld(const std::vector<int>& discoballs, int ownIndex) {
    LeaderboardDataDto lists;
    for (int index = 0; index < std::ssize(discoballs); ++index) {
      // The index serves as id and the rank is one higher: {5, 9} gives ids 0 and 1 with ranks 1
      // and 2. An ownIndex of -1 marks no row.
      lists.globalList.push_back(
          {{.userId = index, .discoballs = discoballs[index]}, index + 1, {}, index == ownIndex});
    }
    backend.Reply("leaderboard", ToJson(lists));
    Restart();
  }

  // Each row as rank:id.
  std::string World() const {
    std::string text;
    for (const PlayerRank& row : Hub().getLeaderboardByGlobal()) {
      text += fmt::format("{}:{} ", row.rank, row.user.userId);
    }
    return text;
  }
};

TEST_F(LeaderboardTest, KeepsTheStandInsListsForOfflineUse) {
  RestartOffline();
  const std::vector<PlayerRank> world = Hub().getLeaderboardByGlobal();
  ASSERT_EQ(world.size(), 51u);
  EXPECT_TRUE(world.back().highlight);
  EXPECT_EQ(world.back().user.discoballs, Hub().UserData().discoballs);
  EXPECT_EQ(Hub().getLeaderboardByFriends().size(), 1u) << "the friends zone is still locked";
}

TEST_F(LeaderboardTest, TheSimulatedPlayersGoOnPlaying) {
  const int best = Hub().getLeaderboardByGlobal().front().user.discoballs;
  Restart(2 * kSecondsPerDay);
  EXPECT_GT(Hub().getLeaderboardByGlobal().front().user.discoballs, best);
}

TEST_F(LeaderboardTest, AClimbIsInOrderOnEveryView) {
  const int own = Hub().UserData().discoballs;
  // The own row is served two short of the player's real count. With that count it passes row 1
  // but only ties with row 0, which stays first.
  ServeWorld({own, own - 1, own - 2}, 2);
  EXPECT_EQ(World(), "1:0 2:2 3:1 ");
  // A second read must not move the row again.
  EXPECT_EQ(World(), "1:0 2:2 3:1 ");
}

TEST_F(LeaderboardTest, CopesWithoutAnOwnRowOrAnyRow) {
  ServeWorld({5, 9}, -1);
  EXPECT_EQ(World(), "1:0 2:1 ");
  // The reply has no country rows, so the player alone makes up that list.
  const std::vector<PlayerRank> country = Hub().getLeaderboardByCountry();
  ASSERT_EQ(country.size(), 1u);
  EXPECT_EQ(country[0].user.name, Hub().UserData().name);
}

}  // namespace
}  // namespace mm
