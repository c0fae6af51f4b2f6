#pragma once

#include "core/data/tournament_listeners.h"

namespace mm {

class Node;

// Deals the games of a tapped tournament intro next.
class TournamentGames : public TournamentListeners {
 public:
  explicit TournamentGames(Node& stage) : _stage(stage) {}

  void AddTournamentListeners() override;

 private:
  Node& _stage;
};

}  // namespace mm
