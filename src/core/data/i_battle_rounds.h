#pragma once

#include <memory>

#include "engine/core/object.h"

namespace mm {

struct RunningBattle;

// The rounds of a friend battle as a level plays them: its end, its play-ons and its quitting. An
// operation on a battle that is not there does nothing, and gives null where it gives a battle.
class IBattleRounds : public Object {
 public:
  // A lost round stays running, for a play-on or a quit.
  virtual std::shared_ptr<RunningBattle> EndGameBattle(int opponentId, bool isSuccessful,
                                                       int gldLevel, int movesLeft) = 0;
  virtual void UsePlayOn(int opponentId, bool reviveOnSecondScreen) = 0;
  virtual void UsePlayOnFromAd(int opponentId) = 0;
  virtual void QuitGame(int opponentId) = 0;
};

}  // namespace mm
