/*
 * Converts ranking rows from the backend's form, finds the player's own row and renumbers a list.
 */
#include "core/settings/player_rank.h"

#include <algorithm>
#include "platform/lists.h"

namespace mm {

PlayerRank PlayerRank::DtoToPlayerRank(const PlayerRankDto& dto) {
  PlayerRank row(SocialUser::DtoToSocialUser(dto), dto.rank, dto.highlight);
  // The constructor takes no score, so it is copied separately and stays empty if absent.
  row.score = dto.score;
  return row;
}

std::vector<PlayerRank> PlayerRank::DtoListToPlayerRankList(
    const std::vector<PlayerRankDto>& list) {
  std::vector<PlayerRank> rows;
  std::ranges::transform(list, std::back_inserter(rows), DtoToPlayerRank);
  return rows;
}

const PlayerRank* FindOwnRow(const std::vector<PlayerRank>& rows) {
  return FindBy(rows, true, &PlayerRank::highlight);
}

PlayerRank* FindOwnRow(std::vector<PlayerRank>& rows) {
  // The as_const picks the const overload; without it this function would call itself.
  return const_cast<PlayerRank*>(FindOwnRow(std::as_const(rows)));
}

void NumberRanks(std::vector<PlayerRank>& rows) {
  int rank = 0;
  for (PlayerRank& row : rows) {
    row.rank = ++rank;
  }
}

}  // namespace mm
