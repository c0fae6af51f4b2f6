#pragma once

#include <memory>
#include <vector>

#include "core/data/i_battle_rounds.h"
#include "hosting/flow/running_battle.h"

namespace mm {

// Friend challenges: each round is one level, whose result goes to the server. An operation on a
// battle that is not there does nothing, and gives null where it gives a battle.
class IBattleManager : public IBattleRounds {
 public:
  // Plays the player's turn against that friend, or pays for a new battle in that game.
  virtual std::shared_ptr<RunningBattle> StartGameBattle(int opponentId, int gameId) = 0;
  // The games offered for a new challenge against a friend with that many disco balls.
  virtual std::vector<Game> GetAvailableGamesList(int discoballs) const = 0;
  virtual void CollectPrize(int battleId) = 0;
  virtual void DeclineBattle(int opponentId) = 0;
};

}  // namespace mm
