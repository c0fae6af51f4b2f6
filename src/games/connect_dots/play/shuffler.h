#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// Shuffles the board, for the booster and when no two dots can be chained.
class Shuffler : public Mechanic {
 public:
  using Mechanic::Mechanic;

  void CheckForPlays();
  void shuffle_map_tiles();
  bool IsShuffling() const { return _waitingForPinata.IsRunning() || _shuffle.IsRunning(); }

 private:
  Task<> ShuffleAfterPinata();
  Task<> tween_dots_shuffle();
  Task<> Toss(Dot* dot);

  Task<> _waitingForPinata;
  Task<> _shuffle;
  // From the start of a shuffle until its end step.
  InputHolds::Hold _everything, _boosters;
};

}  // namespace mm::connect_dots
