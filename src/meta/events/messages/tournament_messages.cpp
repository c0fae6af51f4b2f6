/*
 * Compares the new and the old record of a regular tournament and adds a message for a climb into
 * the top places or for a lost prize spot.
 */
#include "meta/events/messages/tournament_messages.h"

#include "meta/events/tournaments/tournament.h"

namespace mm {
namespace {

// A lower number is a better rank: going from 5 to 3 is a climb, from 3 to 5 is not.
bool HasRegularTournamentRankUp(const Tournament& now, const Tournament& before) {
  return now.rank && *now.rank <= TournamentMessages::MIN_RANK_FOR_TOP_PLACE &&
         now.rank < before.rank;
}

bool HasRegularTournamentLostReward(const Tournament& now, const Tournament& before) {
  return before.RewardForPlace(before.rank) && !now.RewardForPlace(now.rank);
}

}  // namespace

void TournamentMessages::UpdateOnTournamentUpdate(const Tournament& newTournament,
                                                  const Tournament& oldTournament) {
  if (newTournament.type != TOURNAMENT_TYPE::REGULAR) return;
  // Without an earlier rank there is nothing to compare, so a first ranking stays silent.
  if (!oldTournament.rank || newTournament.rank == oldTournament.rank) return;
  if (HasRegularTournamentRankUp(newTournament, oldTournament)) {
    AddNewMessage(TOURNAMENT_MESSAGE::TOP_PLACE, newTournament.tournament_id);
  }
  if (HasRegularTournamentLostReward(newTournament, oldTournament)) {
    AddNewMessage(TOURNAMENT_MESSAGE::NO_REWARD, newTournament.tournament_id);
  }
}

}  // namespace mm
