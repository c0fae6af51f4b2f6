/*
 * Turns raw standings into the rows of a table: it sorts them, picks the places to show, then
 * looks up the profiles for those places in one call.
 */
#include "server/events/ranking.h"

#include <algorithm>
#include "server/social/social_network.h"

namespace mm::server {

std::vector<PlayerRankDto> RankingRows(std::vector<Standing> standings, int viewer,
                                       SocialNetwork& network) {
  std::ranges::stable_sort(standings, std::greater(), &Standing::score);
  // The rows' places first, so that their players are looked up together.
  std::vector<PlayerRankDto> places;
  std::vector<int> ids;
  int rank = 0;
  for (const Standing& standing : standings) {
    const bool isViewer = standing.player == viewer;
    // The rank also counts places that are skipped: with a limit of 100, a viewer in 250th place
    // still gets the rank 250.
    if (++rank > CONSTS::LEADERBOARD_AMOUNT && !isViewer) continue;
    places.push_back({{}, rank, standing.score, isViewer});
    ids.push_back(standing.player);
  }
  const std::vector<std::optional<SocialUserDto>> users = network.ProfilesSeenBy(viewer, ids);
  std::vector<PlayerRankDto> rows;
  for (size_t i = 0; i < places.size(); ++i) {
    // A player without a profile is left out and the others keep their ranks, so the numbers may
    // have a gap.
    if (!users[i]) continue;
    rows.push_back({*users[i], places[i].rank, places[i].score, places[i].highlight});
  }
  return rows;
}

}  // namespace mm::server
