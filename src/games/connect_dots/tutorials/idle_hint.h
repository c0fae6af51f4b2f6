#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// Marks a square for a player who is stuck. The game uses only its switch: it leaves the hint
// itself, PlayHint, off.
class ZadiviDaHint : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Runs for as long as the level.
  Task<> PlayHint();

  bool GlobalStopHints = false;
  // Until the player first touches the board.
  bool waitForAction = true;

 private:
  Ref<Node> _hint;
  bool firstLoad = true;
};

}  // namespace mm::connect_dots
