/*
 * Calls the route that moves an account's creation date back, then reads the date straight from
 * the player_created table. The route answers 404 until the backend is marked as running for
 * development.
 */
#include <gtest/gtest.h>

#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

class DashboardRoutes : public RoutesFixture {
 protected:
  DashboardRoutes() : RoutesFixture(DateTime(2025, 3, 10)) {}

  HttpResponse AgeAccount(const std::string& userId) {
    return backend.Handle({.method = "GET",
                           .url = std::string(kStandInApiHost) +
                                  "/dashboard/v1/users/updateUserCreatedDate/" + userId});
  }
  int64_t CreatedOf(int id) {
    Statement row = backend.db.Query("SELECT created FROM player_created WHERE player_id = ?", id);
    // A player without a row gives 0, which is what a refused request has to leave.
    return row.Step() ? row.Int64(0) : 0;
  }
};

TEST_F(DashboardRoutes, AreRefusedUnlessTheServerRunsForDevelopment) {
  const Player player = backend.players.Create({}, clock.Now());
  EXPECT_EQ(AgeAccount(std::to_string(player.id)).status, 404);
  EXPECT_EQ(CreatedOf(player.id), 0);
}

TEST_F(DashboardRoutes, MoveAnAccountsCreationBackAWeekEachTime) {
  backend.development = true;
  const Player player = backend.players.Create({}, clock.Now());
  constexpr int64_t kWeek = 7 * 24 * 3600;
  EXPECT_EQ(FromJson<std::string>(PayloadOf(AgeAccount(std::to_string(player.id)))), "ok");
  EXPECT_EQ(CreatedOf(player.id), clock.UtcNow().UnixSeconds() - kWeek);
  PayloadOf(AgeAccount(std::to_string(player.id)));
  // The second call counts from the date already moved, so the account is now 14 days old and not
  // 7.
  EXPECT_EQ(CreatedOf(player.id), clock.UtcNow().UnixSeconds() - 2 * kWeek);
  // An id without an account, a text that is no number and a negative number get the same answer.
  for (const char* unknown : {"99", "abc", "-1"})
    EXPECT_EQ(AgeAccount(unknown).status, 404) << unknown;
}

}  // namespace
}  // namespace mm::server
