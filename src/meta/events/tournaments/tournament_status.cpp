/*
 * Turns an event's remaining seconds into a fixed end date and back, and closes the event once
 * that date is reached.
 */
#include "meta/events/tournaments/tournament_status.h"

#include "meta/events/tournaments/tournament.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace mm {

Tournament& TournamentStatus::UpdateTournamentTimeLeft(Tournament& tournament) const {
  const DateTime now = Clock().Now();
  // With 60 seconds left and no end date, the end is set a minute ahead; a call 20 seconds later
  // leaves 40.
  if (tournament.end_date) {
    tournament.duration_left = static_cast<float>(*tournament.end_date - now);
  } else {
    tournament.end_date = now.AddSeconds(tournament.duration_left);
  }
  // An event that ended offline is tested again, so a later call with a network turns it into
  // FINISHED.
  const bool isOpen =
      tournament.IsActive() || tournament.status == TOURNAMENT_STATUS::OFFLINE_FINISHED;
  if (isOpen && tournament.duration_left <= 0) FinishTournamentBasedOnNetwork(tournament);
  return tournament;
}

void TournamentStatus::FinishTournamentBasedOnNetwork(Tournament& tournament) const {
  tournament.status =
      Http().IsReachable() ? TOURNAMENT_STATUS::FINISHED : TOURNAMENT_STATUS::OFFLINE_FINISHED;
}

}  // namespace mm
