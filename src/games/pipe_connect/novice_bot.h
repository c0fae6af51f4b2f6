#pragma once

#include "games/pipe_connect/bot.h"

namespace mm::pipe_connect {

// Plays as a new player does: it joins the pair whose free way is shortest, and once every pair is
// joined it pushes a pipe out into the gaps that it sees beside it. It never plans more than the
// drag in hand, so it can paint itself into a corner and have to cut a pipe.
class PipeConnectNoviceBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  // The first level's hand lets only its own pair be taken up.
  PipeConnectBot _tutorial;
};

}  // namespace mm::pipe_connect
