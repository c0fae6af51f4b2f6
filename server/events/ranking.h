#pragma once

#include <optional>
#include <vector>
#include "core/settings/player_rank.h"

namespace mm::server {

class SocialNetwork;

struct Standing {
  int player = 0;
  int score = 0;
  std::optional<int> team{};
};

// The top rows by score and, behind them, the viewer's own if it is not among them. Equal scores
// keep the order in which they were given.
std::vector<PlayerRankDto> RankingRows(std::vector<Standing> standings, int viewer,
                                       SocialNetwork& network);

}  // namespace mm::server
