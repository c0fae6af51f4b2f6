#pragma once

#include "engine/core/object.h"

namespace mm {

struct Tournament;

// Keeps an event's countdown, and ends the event when it runs out.
class TournamentStatus : public Object {
 public:
  // The first call fixes the deadline, so that the count goes on while the app is closed.
  Tournament& UpdateTournamentTimeLeft(Tournament& tournament) const;
  void FinishTournamentBasedOnNetwork(Tournament& tournament) const;
};

}  // namespace mm
