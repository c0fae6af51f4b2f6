#include "server/events/ranking.h"

#include <algorithm>
#include "server/social/social_network.h"

namespace mm::server {

std::vector<PlayerRankDto> RankingRows(std::vector<Standing> standings, int viewer,
                                       SocialNetwork& network) {
  std::ranges::stable_sort(standings, std::greater(), &Standing::score);
  std::vector<PlayerRankDto> rows;
  int rank = 0;
  for (const Standing& standing : standings) {
    const bool isViewer = standing.player == viewer;
    if (++rank > CONSTS::LEADERBOARD_AMOUNT && !isViewer) continue;
    if (const std::optional<SocialUserDto> user = network.ProfileSeenBy(viewer, standing.player)) {
      rows.push_back({*user, rank, standing.score, isViewer});
    }
  }
  return rows;
}

}  // namespace mm::server
