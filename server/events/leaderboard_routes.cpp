/*
 * Ranks simulated and real players together, computing the tables anew for each request. One pass
 * over both kinds of player fills three lists of standings, and RankingRows then sorts and cuts
 * each of them for the viewer.
 */
#include <memory>
#include <unordered_set>
#include "meta/events/leaderboard/leaderboard_data.h"
#include "platform/strings.h"
#include "server/backend.h"
#include "server/events/event_routes.h"
#include "server/events/ranking.h"
#include "server/simulated_players.h"
#include "server/social/social_network.h"

namespace mm::server {
namespace {

LeaderboardDataDto LeaderboardFor(const Player& viewer, Backend& backend, SocialNetwork& network) {
  std::vector<Standing> world;
  std::vector<Standing> country;
  std::vector<Standing> friends;
  // One query for the viewer's friends, not one for each player ranked.
  std::unordered_set<int> friendIds{viewer.id};
  // The set already holds the viewer's own id, so the friends table has the viewer in it even
  // without friends.
  for (const Friendship& friendship : Friendships(backend.db).Of(viewer.id)) {
    friendIds.insert(friendship.friendId);
  }
  const auto add = [&](int id, int discoballs, const std::string& countryIso) {
    world.push_back({id, discoballs});
    // The comparison ignores case, so "us" and "US" are one country.
    if (EqualsIgnoreCase(countryIso, viewer.profile.country_iso)) country.push_back(world.back());
    if (friendIds.contains(id)) friends.push_back(world.back());
  };
  // Asked once: each asking reads the time zone's file again.
  const int days = backend.DaysOpen();
  // Simulated players are added before real ones, and equal scores keep their order, so a
  // simulated player stays ahead of a real one in a tie.
  for (int id = 1; id <= kSimulatedPlayerCount; ++id) {
    const SocialUserDto user = SimulatedProfile(id, days);
    add(id, user.discoballs, user.countryIso);
  }
  for (const Player& player : backend.players.All()) {
    add(player.id, player.profile.discoballs, player.profile.country_iso);
  }
  return {RankingRows(world, viewer.id, network), RankingRows(country, viewer.id, network),
          RankingRows(friends, viewer.id, network)};
}

}  // namespace

void AddLeaderboardRoutes(Backend& backend) {
  // The handler holds a copy of this pointer, which keeps the network alive after this function
  // returns.
  const auto network = std::make_shared<SocialNetwork>(backend);
  backend.routes.Get("/leaderboard", [&backend, network](const Call& call) {
    return Json::From(LeaderboardFor(call.Caller(), backend, *network));
  });
}

}  // namespace mm::server
