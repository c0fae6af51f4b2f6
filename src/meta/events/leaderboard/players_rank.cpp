/*
 * Brings the player's own row in a tournament up to the device's state, changing the tournament in
 * place. CheckListIntegrity refreshes the profile first and sorts again if the device's score is
 * higher.
 */
#include "meta/events/leaderboard/players_rank.h"

#include <algorithm>
#include "core/data/userdata.h"
#include "engine/core/object.h"
#include "meta/events/tournaments/tournament.h"
#include "platform/preferences.h"

namespace mm {

Tournament& PlayersRank::CheckListIntegrity(const Object& context, Tournament& current,
                                            const Userdata& user) {
  PlayerRank* ownRow = FindOwnRow(current.players);
  if (!ownRow) return current;
  UpdateUserDataFromClient(*ownRow, user, HasOwnAvatar(context));
  // A row at 100 against a device score of 120 is raised and re-sorted; against 80 it stays. A row
  // without a score is not raised.
  if (ownRow->score && *ownRow->score < current.score.value_or(0)) {
    UpdatePlayerLeaderboardOrder(current, *ownRow);
  } else if (!current.rank) {
    current.rank = ownRow->rank;
  }
  return current;
}

void PlayersRank::UpdateUserDataFromClient(PlayerRank& ownRow, const Userdata& user,
                                           bool showAvatar) {
  if (showAvatar) {
    ownRow.user.showAvatar = true;
    ownRow.user.avatarUrl = user.avatar_url;
  }
  ownRow.user.name = user.name;
  ownRow.user.badgeId = user.badge_id;
}

void PlayersRank::UpdatePlayerLeaderboardOrder(Tournament& current, PlayerRank& ownRow) {
  ownRow.score = current.score;
  std::ranges::stable_sort(current.players, std::greater(),
                           [](const PlayerRank& row) { return row.score.value_or(0); });
  NumberRanks(current.players);
  // The sort may have put another player where ownRow points, so the own row is looked up again.
  current.rank = FindOwnRow(current.players)->rank;
}

bool PlayersRank::HasOwnAvatar(const Object& context) {
  return context.Prefs().HasKey("updated_avatar");
}

}  // namespace mm
