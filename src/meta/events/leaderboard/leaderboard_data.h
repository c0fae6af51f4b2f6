/*
 * Carries the three rankings from the server's reply into the form the game keeps, with the same
 * JSON names on both sides. DtoToLeaderboard converts list by list.
 */
#pragma once

#include <vector>

#include "core/settings/player_rank.h"

namespace mm {

struct LeaderboardDataDto {
  std::vector<PlayerRankDto> globalList;
  std::vector<PlayerRankDto> countryList;
  std::vector<PlayerRankDto> friendsList;

  void Fields(JsonFields& f) {
    f("global_list", globalList);
    f("country_list", countryList);
    f("friends_list", friendsList);
  }
};

// The rankings by disco balls, as last fetched.
struct LeaderboardData {
  std::vector<PlayerRank> globalList;
  std::vector<PlayerRank> countryList;
  std::vector<PlayerRank> friendsList;

  static LeaderboardData DtoToLeaderboard(const LeaderboardDataDto& dto) {
    // The braces fill the members in the order of their declaration, so reordering the fields
    // would swap rankings without a compile error.
    return {PlayerRank::DtoListToPlayerRankList(dto.globalList),
            PlayerRank::DtoListToPlayerRankList(dto.countryList),
            PlayerRank::DtoListToPlayerRankList(dto.friendsList)};
  }

  void Fields(JsonFields& f) {
    f("global_list", globalList);
    f("country_list", countryList);
    f("friends_list", friendsList);
  }
};

}  // namespace mm
