#pragma once

#include <string>
#include "meta/events/tournaments/tournament_dto.h"
#include "server/events/schedule.h"

namespace mm::server {

// An event of the schedule: what every player is told about it, and how to populate it.
struct EventPlan : TournamentDto {
  // Begins the file names of its pictures.
  std::string pictures;
  int teamCount = 0;
  int rivals = 0;
  // About what the best simulated rival has scored by the end.
  int topScore = 0;

  TournamentAsset Pictures() const;

  void Fields(JsonFields& f) {
    TournamentDto::Fields(f);
    f("pictures", pictures);
    f("team_count", teamCount);
    f("rivals", rivals);
    f("top_score", topScore);
  }
};

using EventRun = Run<EventPlan>;

}  // namespace mm::server
