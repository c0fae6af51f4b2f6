#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "hosting/flow/running_battle.h"

namespace mm {

// Friend challenges: each round is one level, whose result goes to the server. An operation on a
// battle that is not there does nothing, and gives null where it gives a battle.
class IBattleManager : public Object {
 public:
  // Plays the player's turn against that friend, or pays for a new battle in that game.
  virtual std::shared_ptr<RunningBattle> StartGameBattle(int opponentId, int gameId) = 0;
  // A lost round stays running, for a play-on or a quit.
  virtual std::shared_ptr<RunningBattle> EndGameBattle(int opponentId, bool isSuccessful,
                                                       int gldLevel, int movesLeft) = 0;
  virtual void UsePlayOn(int opponentId, bool reviveOnSecondScreen) = 0;
  virtual void UsePlayOnFromAd(int opponentId) = 0;
  virtual void QuitGame(int opponentId) = 0;
  // The games offered for a new challenge against a friend with that many disco balls.
  virtual std::vector<Game> GetAvailableGamesList(int discoballs) const = 0;
  virtual void CollectPrize(int battleId) = 0;
  virtual void DeclineBattle(int opponentId) = 0;
};

}  // namespace mm
