#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// A pinata falls like a dot, and bursts and counts when it has reached the bottom.
class Pinatas : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Bursts the pinatas at the bottom, and tells whether there were any.
  bool CheckPinata();
  bool isPinataLock() const { return _unLockPinata.IsRunning(); }

 private:
  Task<> DestroyPinata(Cells cells);
  Task<> AnimateFrameToGoal(Cell from);

  Task<> _unLockPinata;
  // From the burst until the unlock.
  InputHolds::Hold _everything;
};

}  // namespace mm::connect_dots
