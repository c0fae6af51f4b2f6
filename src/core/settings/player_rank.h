#pragma once

#include <optional>
#include <vector>

#include "core/settings/social_user.h"
#include "platform/json.h"

namespace mm {

// A ranking row as the backend sends it: the place beside the fields of the player.
struct PlayerRankDto : SocialUserDto {
  int rank = 0;
  std::optional<int> score;
  bool highlight = false;

  void Fields(JsonFields& f) {
    SocialUserDto::Fields(f);
    f("rank", rank);
    f("score", score);
    f("highlight", highlight);
  }
};

// One row of any ranking.
struct PlayerRank {
  int rank = 0;              // 1 is first.
  std::optional<int> score;  // In an event; the leaderboards go by `user.discoballs`.
  bool highlight = false;    // The player's own row.
  SocialUser user;

  PlayerRank() = default;
  PlayerRank(SocialUser player, int place, bool isOwnRow)
      : rank(place), highlight(isOwnRow), user(std::move(player)) {}

  static PlayerRank DtoToPlayerRank(const PlayerRankDto& dto);
  static std::vector<PlayerRank> DtoListToPlayerRankList(const std::vector<PlayerRankDto>& list);

  void Fields(JsonFields& f) {
    f("rank", rank);
    f("score", score);
    f("highlight", highlight);
    f("user", user);
  }
};

// The first highlighted row, or null.
PlayerRank* FindOwnRow(std::vector<PlayerRank>& rows);
const PlayerRank* FindOwnRow(const std::vector<PlayerRank>& rows);
// Numbers the ranks from 1, in the order of the rows.
void NumberRanks(std::vector<PlayerRank>& rows);

}  // namespace mm
