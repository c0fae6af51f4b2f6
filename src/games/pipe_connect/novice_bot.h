#pragma once

#include "games/pipe_connect/bot.h"

namespace mm::pipe_connect {

// Plays as a new player does, drag by drag, as `ChooseNoviceRoute` tells.
class PipeConnectNoviceBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  // The first level's hand lets only its own pair be taken up.
  PipeConnectBot _tutorial;
};

}  // namespace mm::pipe_connect
